<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>Không thể dùng thư mục này: %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>Kính lúp</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>Hoàn tác  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>Xóa tất cả  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>Di chuyển thanh công cụ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>Chụp vùng chữ nhật</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>Chụp cửa sổ</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>Chụp toàn màn hình</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>Tạm dừng  %1 · giữ để mở menu</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>Tiếp tục  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Tạm dừng lớp phủ</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>Tiếp tục lớp phủ</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Tùy chọn…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Giới thiệu Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Thoát Quorvel</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>Ghi vùng chữ nhật</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>Ghi cửa sổ</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>Đang khởi động trình ghi…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>Đang ghi  ·  nhấp để tạm dừng  ·  dừng</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>Đã tạm dừng  ·  nhấp để tiếp tục  ·  dừng</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi hình</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GHI</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>TẠM DỪNG</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Dừng ghi</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Đã lưu bản ghi</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>Màu tùy chỉnh...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>Đã lưu ảnh chụp</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>Đã cấp</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>Thêm một bước nữa</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel cần một vài quyền của macOS để chạy.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>Cần để hiển thị và chụp lớp phủ trên mọi ứng dụng.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Cần cho phím tắt toàn cục, điều khiển thanh công cụ và hiển thị cú nhấp.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Giám sát đầu vào</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>Tùy chọn. Chỉ cần cho hiển thị phím bấm.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>Phím bấm được xử lý cục bộ và không bao giờ rời khỏi thiết bị của bạn. Theo mặc định, Quorvel có thể ẩn việc nhập văn bản thông thường và chỉ hiển thị các phím tắt.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Bỏ qua lúc này</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
</context>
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
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Chào mừng bạn đến với Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>Bạn chỉ cần sáu phím. Lớp phủ sẽ không làm phiền cho đến khi bạn gọi nó.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>Bật / tắt lớp phủ</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>Chuyển công cụ</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>Hoàn tác nét vẽ cuối</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>Thoát chế độ vẽ</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>Nhấn giữ để xem mọi phím tắt</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Không hiển thị lại</translation>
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
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>được kích hoạt bằng phím tắt thoát</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>được kích hoạt bằng %1</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc để hủy · Enter để xác nhận</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Thoát Quorvel?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>Lớp phủ sẽ dừng và Quorvel sẽ đóng. Bạn có thể mở lại từ thư mục Ứng dụng.</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Không hỏi lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Thoát Quorvel</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>Ghi hình thất bại</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Đã dừng ghi hình</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>Không ghi được gì: bản ghi đã kết thúc trước khung hình đầu tiên.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>Ổ đĩa đã đầy. Không ghi được gì.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>Ổ đĩa đã đầy. Bản ghi đã được lưu đến %1.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>Không thể tiếp tục ghi hình (%1). Bản ghi đã được lưu đến %2.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>Chưa lưu cài đặt</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel không thể ghi tệp cài đặt %1 (%2). Các thay đổi sẽ mất khi thoát Quorvel.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Đèn chiếu</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Hiệu ứng nhấp chuột</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Phím bấm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>Quyền truy cập portal</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· Cài đặt</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>Hành vi chung của ứng dụng và tùy chọn khởi động.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Khởi động cùng Windows</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>Mở Quorvel khi đăng nhập</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Khởi động thu nhỏ</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Bắt đầu ở trạng thái tạm dừng, không hiện lớp phủ</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Hiện trên thanh tác vụ</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>Luôn hiện các điều khiển</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>Tắt: hiện thanh công cụ, Dùng thử và trạng thái từ mép trên</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>Tạm dừng khi chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>Tự ẩn lớp phủ khi chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Kích thước giao diện</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>Điều chỉnh thanh công cụ, menu, hộp thoại và cài đặt.</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>120%</source>
        <translation>120%</translation>
    </message>
    <message>
        <source>135%</source>
        <translation>135%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>Gửi dữ liệu phân tích</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Thống kê sử dụng ẩn danh</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Gửi báo cáo sự cố</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>Tự động gửi chẩn đoán sự cố</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Đặt lại mọi cài đặt</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Chọn ngôn ngữ</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Tìm kiếm…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Sắp có</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Đặt lại mọi cài đặt?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>Thao tác này đưa tùy chọn ứng dụng, bố cục màn hình, tùy chọn chụp, tùy chọn ghi và phím tắt về mặc định. Trạng thái đã hoàn tất màn hình chào mừng được giữ nguyên.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc để hủy · Enter để xác nhận</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Sửa phím tắt</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Nhấn phím tắt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>Tệp nhỏ</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Cân bằng</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Chất lượng cao</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Sắp ra mắt</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>Cài đặt chụp và quay màn hình. Ảnh chụp và bản ghi dùng chung một thư mục lưu.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>Cài đặt chụp màn hình. Tính năng quay màn hình được dự kiến cho bản phát hành sau.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>PNG và JPEG được hỗ trợ trước.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>Giá trị cao hơn cho ảnh sạch hơn nhưng dung lượng lớn hơn.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Lưu vào</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Ảnh chụp và bản ghi được lưu tại đây.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>Ảnh chụp được lưu tại đây.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Bao gồm chú thích</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>Ghép nét vẽ của Quorvel vào ảnh chụp khi hệ thống hỗ trợ.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Sao chép vào bảng nhớ tạm</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>Đặt mỗi ảnh chụp vào bảng nhớ tạm của hệ thống.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Mở trong trình chỉnh sửa</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>Trình chỉnh sửa chú thích sẽ có ở giai đoạn sau.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Âm thanh chụp</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>Âm báo tùy chọn.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>Chụp toàn màn hình</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>Chụp ngay màn hình đang dùng.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>Chụp vùng chữ nhật</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>Kéo để chọn một vùng trên màn hình đang dùng.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — cố định.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Tốc độ khung hình</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>Cố định ở 30 fps.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Chất lượng video</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>Tốc độ bit tự động theo độ phân giải. Chất lượng cao hơn tạo tệp lớn hơn.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Mở thư mục sau khi quay</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>Tự động mở thư mục lưu khi dừng quay.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>Hiển thị các cú nhấp chuột khi ghi hình và trình diễn.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Hiển thị cú nhấp</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>Công tắc chung cho hiệu ứng gợn sóng.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>Màu nhấp chuột trái</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>Màu nhấp chuột phải</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>Màu nhấp chuột giữa</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Kích thước gợn sóng</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Hiển thị khi quay màn hình</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>Phát hiện qua API chụp màn hình của hệ điều hành.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>XEM TRƯỚC</translation>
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
        <source>Rect</source>
        <translation>Chữ nhật</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elip</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Tô sáng</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>Mặc định của bút vẽ và cách chú thích hoạt động.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Công cụ mặc định</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Công cụ dùng khi mở lớp phủ</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Màu mặc định</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Màu bút ban đầu</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Cỡ bút</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>Độ dày nét mặc định (1-32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Làm mượt nét vẽ</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Mức nội suy đường cong</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Hiện thanh công cụ khi vẽ</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Tự ẩn khi tắt</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Bật hoàn tác / làm lại</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Giữ lịch sử nét vẽ trong bộ nhớ</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>Cảm ứng lực nhấn</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>Thay đổi độ dày theo lực nhấn bút</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Xóa khi tạm dừng</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Xóa khung vẽ khi lớp phủ tạm dừng</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>Hiển thị phím trên màn hình - mặc định ưu tiên quyền riêng tư.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>CỤC BỘ</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>Thao tác phím không bao giờ rời khỏi thiết bị của bạn. Mặc định Quorvel chỉ hiển thị phím bổ trợ, phím chức năng và phím điều hướng - không bao giờ hiển thị văn bản bạn gõ.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Hiển thị phím bấm</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Hiển thị phím bổ trợ</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Tổ hợp Ctrl, Alt, Shift + phím</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Hiển thị phím chức năng</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Hiển thị phím điều hướng</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Mũi tên, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Hiển thị chữ &amp; số</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>Để lộ nội dung gõ thông thường. Phím tắt lệnh của Quorvel luôn được hiển thị.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Thời gian mờ dần</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Tắt trong ô mật khẩu</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>Phát hiện qua gợi ý tiêu điểm của hệ điều hành.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>Vùng sáng tròn mềm đi theo con trỏ của bạn.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Bán kính</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Kích thước vòng tròn đèn chiếu</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Độ tối</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Độ mờ đục của lớp phủ xung quanh</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Làm mờ viền</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Độ mềm của viền đèn chiếu</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Làm mượt</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Độ trễ theo con trỏ</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Theo dõi con trỏ mượt mà</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Nội suy dạng lò xo</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ẩn khi đang gõ</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Tránh nhấp nháy khi điều hướng</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Làm tối màn hình phụ</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Chỉ chiếu sáng trên màn hình đang dùng</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>Chọn màn hình nào hiển thị lớp phủ và màn hình đang bật nào điều khiển Quorvel.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>BỐ CỤC</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>chính</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Điều khiển chính</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Chính</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>Đặt làm điều khiển chính</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>Bật trước</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Đèn chiếu chỉ trên màn hình đang dùng</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>Chỉ màn hình có con trỏ mới bị phủ lớp tối.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>Sao chép chú thích sang mọi màn hình</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>Nét vẽ trên một màn hình sẽ hiện trên mọi màn hình đang bật.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>Khôi phục mặc định màn hình</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Bật/tắt lớp phủ</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Chế độ con trỏ</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Bật đèn chiếu</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Công cụ bút</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Công cụ mũi tên</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Công cụ hình chữ nhật</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Công cụ elip</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Công cụ tô sáng</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Thoát chế độ vẽ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Chụp vùng</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Thoát Quorvel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>Tùy chỉnh phím tắt. Quorvel phát hiện xung đột với các ứng dụng đang chạy.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>Mẹo: các phím chức năng (F2-F6) tránh trùng phím tắt thông dụng của ứng dụng.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Có sẵn</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>TRUY CẬP PORTAL</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>QUYỀN</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Phím tắt toàn cục</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — cần cho phím tắt trên Wayland</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Cần portal</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Ghi nhận đầu vào</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — cần để hiện phím bấm trên Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Hạn chế</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Nhấp xuyên lớp phủ</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Hỗ trợ trên Wayland qua cờ cửa sổ Qt và trên X11 qua phần mở rộng XCB SHAPE</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Cần phiên bản ≥ 1.9 có giao diện GlobalShortcuts và InputCapture cho phím tắt và hiển thị phím trên Wayland</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Tìm hiểu thêm</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>xung đột</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Tùy chọn Quorvel</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Khởi chạy khi đăng nhập</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Khởi động thu nhỏ</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Bắt đầu ở trạng thái tạm dừng, không hiện lớp phủ</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Cỡ giao diện</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>Điều chỉnh thanh công cụ, menu, hộp thoại</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>Giao diện của bảng tùy chọn</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Đèn chiếu</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Bán kính</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Cỡ vòng đèn chiếu</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Độ tối</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Độ mờ của lớp phủ xung quanh</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Làm mờ viền</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Độ mềm viền đèn chiếu</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Làm mượt</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Độ trễ theo con trỏ</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Theo con trỏ mượt</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Nội suy kiểu lò xo</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ẩn khi gõ phím</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Tránh nhấp nháy khi điều hướng</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Làm tối màn hình phụ</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Chỉ chiếu màn hình đang dùng</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Công cụ mặc định</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Công cụ khi mở lớp phủ</translation>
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
        <source>Rect</source>
        <translation>Chữ nhật</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elip</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Tô sáng</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Màu mặc định</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Màu bút ban đầu</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Cỡ bút</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>Độ dày nét mặc định (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Làm mượt nét</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Mức nội suy đường cong</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Vừa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Hiện thanh công cụ khi vẽ</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Tự ẩn khi tắt</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Bật hoàn tác / làm lại</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Giữ lịch sử nét vẽ trong bộ nhớ</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Xóa khi tạm dừng</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Xóa khung vẽ khi lớp phủ tạm dừng</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Hiệu ứng nhấp chuột</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Hiển thị nhấp chuột</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>Công tắc chung cho hiệu ứng gợn sóng</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Cỡ gợn sóng</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Hiện khi ghi màn hình</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>Phát hiện qua API chụp của hệ điều hành</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Phím bấm</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>Phím bấm không bao giờ rời khỏi thiết bị của bạn. Mặc định chỉ hiện phím bổ trợ, phím chức năng và phím điều hướng.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Hiện phím bấm</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Hiện phím bổ trợ</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Tổ hợp với Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Hiện phím chức năng</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Hiện phím điều hướng</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Phím mũi tên, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Hiện chữ và số</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>Hiện cả nội dung gõ thông thường</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>Dưới trái</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>Dưới giữa</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Dưới phải</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Thời gian mờ dần</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Ẩn trong ô mật khẩu</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>Phát hiện qua gợi ý tiêu điểm của hệ điều hành</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG và JPEG được hỗ trợ trước</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Lưu vào</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Ảnh chụp và bản ghi được lưu tại đây.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Bao gồm chú thích</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Ghép chú thích Quorvel vào ảnh chụp</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Sao chép vào bảng nhớ tạm</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>Đưa mỗi ảnh chụp vào bảng nhớ tạm</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Âm chụp</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>Âm báo tùy chọn</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi hình</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — cố định.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Tốc độ khung hình</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>Cố định 30 khung hình/giây</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Mở thư mục sau khi ghi</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>Mở thư mục lưu khi dừng ghi</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: phím tắt toàn cục cần xdg-desktop-portal có giao diện GlobalShortcuts (≥ 1.9).</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>Mẹo: phím chức năng (F2–F6) tránh xung đột với hầu hết ứng dụng.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Bật/tắt lớp phủ</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Mở tùy chọn</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Chế độ con trỏ</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Bật đèn chiếu</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Công cụ bút</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Công cụ mũi tên</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Công cụ hình chữ nhật</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Công cụ elip</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Công cụ tô sáng</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Thoát chế độ vẽ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Chụp vùng</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Thoát Quorvel</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Chỉ chiếu màn hình đang dùng</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>Chỉ màn hình có con trỏ bị phủ tối</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>Nhân bản chú thích</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>Nét vẽ hiện trên mọi màn hình đang bật</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>Quyền truy cập portal</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Để dùng đầy đủ tính năng trên Wayland cần xdg-desktop-portal ≥ 1.9 có giao diện GlobalShortcuts và InputCapture.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Phím tắt toàn cục</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — cần cho phím tắt trên Wayland</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Có sẵn</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Cần portal</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Ghi nhận đầu vào</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — cần để hiện phím bấm trên Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Hạn chế</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Nhấp xuyên lớp phủ</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Hỗ trợ qua cờ cửa sổ Qt và phần mở rộng XCB SHAPE</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Sửa phím tắt</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Nhấn phím tắt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Đèn chiếu</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Hiệu ứng nhấp</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Phím bấm</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Quyền</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Chưa gán</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Đã cấp</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Cài đặt Quorvel</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Tỷ lệ giao diện</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>Thay đổi tỷ lệ các điều khiển của Quorvel mà không đổi tọa độ chú thích.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>Bản địa hóa hiện tại</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Xác nhận trước khi thoát</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>Xóa chú thích khi tạm dừng</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Bán kính</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Độ tối</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Làm mờ viền</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>Theo dõi mượt</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ẩn khi đang gõ</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Công cụ mặc định</translation>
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
        <source>Rect</source>
        <translation>Chữ nhật</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elip</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Tô sáng</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Cỡ bút</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Làm mượt nét</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Màu mặc định</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Hiện thanh công cụ khi vẽ</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>Hoàn tác và làm lại</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>Hiển thị gợn sóng khi nhấp</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Kích thước gợn sóng</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>Thời lượng gợn sóng</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>Hiển thị khi đang ghi</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>Bật hiển thị phím bấm</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>Phím bổ trợ</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Phím chức năng</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>Phím điều hướng</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>Phím chữ và số</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>Riêng tư trong ô mật khẩu</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>Độ trễ mờ dần</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS yêu cầu cấp quyền rõ ràng cho việc chụp màn hình, điều khiển toàn cục và hiển thị phím bấm tùy chọn.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>Cần cho việc chụp, ghi hình và lớp phủ hoạt động ổn định trên mọi ứng dụng.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Cần cho phím tắt toàn cục, điều khiển thanh công cụ và hiển thị cú nhấp.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Giám sát đầu vào</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>Tùy chọn. Chỉ cần khi bật hiển thị phím bấm.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Làm mới trạng thái</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>Dùng sau khi thay đổi quyền trong Cài đặt hệ thống.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>Sau khi cấp quyền Ghi màn hình hoặc Giám sát đầu vào, hãy thoát rồi mở lại Quorvel nếu macOS vẫn báo thiếu quyền.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Chế độ con trỏ</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>Xóa chú thích</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Dùng</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Chính</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>Đổi công cụ</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>Chế độ đèn chiếu</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Thoát vẽ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Tạm dừng lớp phủ</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Thoát Quorvel</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>Thoát bằng %1, menu khay hệ thống, hoặc nhấn giữ nút tạm dừng trên thanh công cụ.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>phím tắt thoát</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Thử ngay</translation>
    </message>
    <message>
        <source>press</source>
        <translation>nhấn</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>chạm để bật/tắt · giữ để xem nhanh</translation>
    </message>
</context>
</TS>
