<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · Đã tạm dừng</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 để tiếp tục</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 để tạm dừng</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Nhấp để tiếp tục lớp phủ</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Nhấp để tạm dừng lớp phủ</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Đèn chiếu</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Mũi tên</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Hình tròn</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Bút tô sáng</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Đã ẩn lớp phủ</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>Không có trình quản lý tổng hợp nào đang chạy, nên lớp phủ sẽ phủ đen các màn hình của bạn. Lớp phủ sẽ ẩn cho đến khi một trình quản lý tổng hợp khởi động.</translation>
    </message>
</context>
</TS>
