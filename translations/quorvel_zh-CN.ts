<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>无法使用此文件夹：%1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>撤销  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>全部清除  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>移动工具栏</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>矩形截图</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>窗口截图</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>全屏截图</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>暂停  %1 · 长按打开菜单</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>继续  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>暂停叠加层</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>恢复叠加层</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>关于 Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>矩形录制</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>窗口录制</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>录制显示器</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>正在启动录制…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>正在录制  ·  点击暂停  ·  停止</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>已暂停  ·  点击继续  ·  停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>录制已保存</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>自定义颜色...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>截图已保存</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>已授予</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>还差一步</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel 需要一些 macOS 权限才能运行。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>用于在所有应用上方显示并捕获叠加层。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>用于全局快捷键、工具栏控制和点击可视化。</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>输入监控</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>可选。仅按键显示需要。</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>按键仅在本地处理，绝不会离开你的设备。默认情况下，Quorvel 可以隐藏普通文字输入，只显示快捷键类按键。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · 已暂停</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 恢复</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 暂停</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>单击以恢复覆盖层</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>单击以暂停覆盖层</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>欢迎使用 Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>只需六个按键。在您呼出之前，叠加层不会打扰您。</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>开启 / 关闭叠加层</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>切换工具</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>撤销上一笔</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>退出绘图模式</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>按住查看全部快捷键</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>覆盖层已隐藏</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>没有正在运行的合成管理器，覆盖层会把你的显示器覆盖成黑色。在合成管理器启动之前，覆盖层将保持隐藏。</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>由退出快捷键触发</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>由 %1 触发</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc 取消 · Enter 确认</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>退出 Quorvel？</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>叠加层将停止，Quorvel 将关闭。您可以从“应用程序”文件夹再次启动它。</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>录制失败</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>录制已停止</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>未录制任何内容：录制在第一帧之前就结束了。</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>磁盘已满。未录制任何内容。</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>磁盘已满。录制已保存到 %1。</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>录制无法继续（%1）。已保存到 %2。</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel 无法写入其设置文件 %1（%2）。退出 Quorvel 后更改将丢失。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>点击效果</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>门户访问</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· 设置</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>应用范围的行为和启动选项。</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>随 Windows 启动</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>登录时启动 Quorvel</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>以暂停状态开始，不显示叠加层</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>在任务栏中显示</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>始终显示控件</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>关闭：从顶部边缘显示工具栏、试一试和状态</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>共享屏幕时暂停</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>共享屏幕时自动隐藏叠加层</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>界面大小</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>调整工具栏、菜单、对话框和设置的大小。</translation>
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
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>发送分析数据</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>匿名使用统计</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>发送崩溃报告</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>自动提交崩溃诊断</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>搜索…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>要重置所有设置吗？</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>这将把应用偏好、显示器布局、捕获选项、录制选项和快捷键恢复为默认值。是否已完成欢迎引导将保持不变。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>按 Esc 取消 · 按 Enter 确认</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>编辑快捷键</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>请按下快捷键</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>小文件</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>截图和录制设置。截图和录制文件保存在同一文件夹。</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>截图设置。屏幕录制计划在后续版本中提供。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>首先支持 PNG 和 JPEG。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>数值越高，图像越清晰，但文件越大。</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>截图和录制文件保存在此处。</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>截图保存在此处。</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>包含标注</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>在后端支持时将 Quorvel 标注合成到截图中。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>将每张截图放入系统剪贴板。</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>在编辑器中打开</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>标注编辑器将在后续版本中提供。</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>快门声</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>可选的提示音。</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>全屏截图</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>立即截取活动显示器。</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>矩形截图</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>拖动以选择活动显示器上的区域。</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4，H.264——固定。</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>固定为 30 fps。</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>视频质量</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>按分辨率自动设置码率。质量越高，文件越大。</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>录制后打开文件夹</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>录制停止时自动打开保存文件夹。</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>在录制和演示时显示鼠标点击。</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>显示点击</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>波纹效果总开关。</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>左键点击颜色</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>右键点击颜色</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>中键点击颜色</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>波纹大小</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>屏幕录制时显示</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>通过系统捕获 API 检测。</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>画笔默认值和标注行为。</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>默认工具</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>打开叠加层时的活动工具</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>画笔初始颜色</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>默认笔画宽度（1-32 px）</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>笔画平滑</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>曲线插值级别</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>绘图时显示工具栏</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>关闭时自动隐藏</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>启用撤销 / 重做</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>在内存中保留笔画历史</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>压感</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>随手写笔压力改变宽度</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>暂停时清除</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>叠加层暂停时清空画布</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>在屏幕上显示按键——默认隐私优先。</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>按键记录绝不会离开你的设备。默认情况下，Quorvel 只显示修饰键、功能键和导航键——从不显示普通文本输入。</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>显示按键</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>显示修饰键</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl、Alt、Shift + 按键组合</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>显示功能键</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>显示导航键</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>方向键、Esc、Tab、Enter、Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>显示字母和数字</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>会显示普通输入。Quorvel 命令快捷键始终显示。</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>淡出时长</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>在密码字段中静默</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>通过系统焦点提示检测。</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>跟随光标的柔和圆形高亮。</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>聚光灯圆圈的大小</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗度</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>周围遮罩的不透明度</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>边缘模糊</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>聚光灯边缘的羽化</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>光标跟随延迟</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>平滑光标跟踪</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>基于弹簧的插值</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>输入时隐藏</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>防止导航时闪烁</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>调暗副显示器</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>仅在活动显示器上显示聚光灯</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>选择哪些显示器显示叠加层，以及由哪台已启用的显示器控制 Quorvel。</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>主</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>主控</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>主显示器</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>设为主控</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>请先启用</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>仅在活动显示器上显示聚光灯</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>只有光标所在的显示器会显示暗色遮罩。</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>在所有显示器上镜像批注</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>在一台显示器上绘制的笔画会显示在所有已启用的显示器上。</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>恢复显示器默认设置</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>切换叠加层</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>光标模式</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>启用聚光灯</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>画笔工具</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>箭头工具</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>矩形工具</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>椭圆工具</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>荧光笔工具</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>退出绘图</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>截取屏幕</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>自定义键盘快捷键。Quorvel 会检测与正在运行的应用的冲突。</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>提示：功能键（F2-F6）可避开常见的应用快捷键。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>门户访问</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — Wayland 上的快捷键需要它</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>需要门户</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>输入捕获</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — Wayland 上的按键显示需要它</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>受限</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>叠加层点击穿透</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>在 Wayland 上通过 Qt 窗口标志支持，在 X11 上通过 XCB SHAPE 扩展支持</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>在 Wayland 上使用快捷键和按键显示需要版本 ≥ 1.9，并提供 GlobalShortcuts 和 InputCapture 接口</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Quorvel 偏好设置</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>以暂停状态启动，不显示叠加层</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>界面大小</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>调整工具栏、菜单和对话框</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>偏好设置面板的外观</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>聚光灯圆圈的大小</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗度</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>周围遮罩的不透明度</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>边缘模糊</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>聚光灯边缘羽化</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>光标跟随延迟</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>平滑光标跟踪</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>基于弹簧的插值</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>打字时隐藏</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>防止导航时闪烁</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>调暗副显示器</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>聚光灯仅在活动显示器上</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>默认工具</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>打开叠加层时的工具</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>画笔初始颜色</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>默认笔画宽度 (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>笔画平滑</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>曲线插值级别</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>绘图时显示工具栏</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>关闭时自动隐藏</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>启用撤销 / 重做</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>在内存中保留笔画历史</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>暂停时清除</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>叠加层暂停时清空画布</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>点击效果</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>显示点击</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>涟漪效果总开关</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>涟漪大小</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>屏幕录制时显示</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>通过系统捕获 API 检测</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>按键信息绝不会离开你的设备。默认只显示修饰键、功能键和导航键。</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>显示按键</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>显示修饰键</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl、Alt、Shift 组合键</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>显示功能键</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>显示导航键</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>方向键、Esc、Tab、Enter、Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>显示字母和数字</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>会显示普通输入</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>淡出时长</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>在密码框中静默</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>通过系统焦点提示检测</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>优先启用 PNG 和 JPEG</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>截图和录像保存在这里。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>包含标注</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>将 Quorvel 标注合成到截图中</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>将每张截图放入系统剪贴板</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>快门声</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>可选的提示音</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4、H.264（固定）。</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>固定为 30 fps</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>录制后打开文件夹</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>录制停止时打开保存文件夹</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland：全局快捷键需要带 GlobalShortcuts 接口的 xdg-desktop-portal（≥ 1.9）。</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>提示：功能键（F2–F6）可避免与大多数应用冲突。</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>切换叠加层</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>打开偏好设置</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>光标模式</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>启用聚光灯</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>画笔工具</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>箭头工具</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>矩形工具</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>椭圆工具</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>荧光笔工具</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>退出绘图</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>截取屏幕</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>仅在活动显示器上显示聚光灯</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>只有光标所在的显示器显示暗色遮罩</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>镜像标注</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>笔画显示在所有已启用的显示器上</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>门户访问</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>在 Wayland 上使用全部功能需要带 GlobalShortcuts 和 InputCapture 接口的 xdg-desktop-portal ≥ 1.9。</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — Wayland 上的快捷键需要它</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>需要门户</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>输入捕获</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — Wayland 上的按键显示需要它</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>受限</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>叠加层点击穿透</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>通过 Qt 窗口标志和 XCB SHAPE 扩展支持</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>编辑快捷键</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>请按下快捷键</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>点击效果</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授予</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Quorvel 设置</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>界面缩放</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>缩放 Quorvel 控件而不改变批注坐标。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>当前本地化</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>退出前确认</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>暂停时清除批注</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗度</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>边缘模糊</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>平滑跟踪</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>输入时隐藏</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>默认工具</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>笔画平滑</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>绘图时显示工具栏</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>撤销和重做</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>显示点击波纹</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>波纹大小</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>波纹时长</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>录制时显示</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>启用按键显示</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>修饰键</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>功能键</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>导航键</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>字母数字键</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>密码字段隐私</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>淡出延迟</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS 需要明确授权才能进行屏幕捕获、全局控制以及可选的按键显示。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>用于截图、录制以及在所有应用上稳定显示叠加层。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>用于全局快捷键、工具栏控制和点击可视化。</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>输入监控</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>可选。仅在启用按键显示时需要。</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>刷新状态</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>在“系统设置”中更改权限后使用。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>授予“屏幕录制”或“输入监控”后，如果 macOS 仍报告缺少该权限，请退出并重新打开 Quorvel。</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>光标模式</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>清除标注</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>主显示器</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>切换工具</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>聚光灯模式</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>退出绘图</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>暂停叠加层</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>使用 %1、系统托盘菜单或长按工具栏中的暂停按钮退出。</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>退出快捷键</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>试试看</translation>
    </message>
    <message>
        <source>press</source>
        <translation>按</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>轻点切换 · 按住预览</translation>
    </message>
</context>
</TS>
