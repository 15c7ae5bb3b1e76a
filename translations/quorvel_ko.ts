<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · 일시 정지됨</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1로 재개</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1로 일시 정지</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>클릭하여 오버레이 재개</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>클릭하여 오버레이 일시 정지</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>오버레이 숨김</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>컴포지팅 관리자가 실행 중이 아니어서 오버레이가 디스플레이를 검게 덮게 됩니다. 컴포지팅 관리자가 시작될 때까지 숨겨 둡니다.</translation>
    </message>
</context>
</TS>
