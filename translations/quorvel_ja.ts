<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · 一時停止中</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 で再開</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 で一時停止</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>クリックしてオーバーレイを再開</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>クリックしてオーバーレイを一時停止</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>オーバーレイを非表示にしました</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>コンポジットマネージャーが実行されていないため、オーバーレイがディスプレイを黒く覆ってしまいます。コンポジットマネージャーが起動するまで非表示のままにします。</translation>
    </message>
</context>
</TS>
