<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>このフォルダーは使用できません: %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>元に戻す  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>すべて消去  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>ツールバーを移動</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>四角形の領域切り取り</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>ウィンドウの切り取り</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>全画面の切り取り</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>一時停止  %1 · 長押しでメニュー</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>再開  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>オーバーレイを一時停止</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>オーバーレイを再開</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>環境設定…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Quorvel について</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel を終了</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>四角形の領域を録画</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>ウィンドウを録画</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>ディスプレイを録画</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>録画を開始しています…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>録画中  ·  クリックで一時停止  ·  停止</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>一時停止中  ·  クリックで再開  ·  停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>録画を保存しました</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>カスタムカラー...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>キャプチャを保存しました</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>あと 1 ステップ</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel の実行にはいくつかの macOS の権限が必要です。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>すべてのアプリの上にオーバーレイを表示して取り込むために必要です。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>グローバルショートカット、ツールバーの操作、クリックの表示に必要です。</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>入力監視</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>任意。キー表示にのみ必要です。</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>キー入力は端末内で処理され、外部に送信されることはありません。既定では、Quorvel は通常の文字入力を隠し、ショートカット形式のキーだけを表示できます。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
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
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Quorvel へようこそ</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>必要なキーは 6 つだけ。呼び出すまでオーバーレイは邪魔をしません。</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>オーバーレイのオン / オフ</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>ツールの切り替え</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>最後のストロークを元に戻す</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>描画モードを終了</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>長押しですべてのショートカットを表示</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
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
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>終了ショートカットで起動</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>%1 で起動</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc でキャンセル · Enter で確定</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Quorvel を終了しますか？</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>オーバーレイが停止し、Quorvel が終了します。アプリケーションフォルダーから再び起動できます。</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel を終了</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>録画に失敗しました</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>録画を停止しました</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>何も録画されませんでした。最初のフレームの前に録画が終了しました。</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>ディスクがいっぱいです。何も録画されませんでした。</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>ディスクがいっぱいです。録画は %1 まで保存されました。</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>録画を続行できませんでした (%1)。%2 まで保存されました。</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>設定が保存されていません</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel は設定ファイル %1 に書き込めません (%2)。Quorvel を終了すると変更は失われます。</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>キー入力</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>ポータルへのアクセス</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· 設定</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新です</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>アプリ全体の動作と起動オプション。</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows と同時に起動</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>ログイン時に Quorvel を起動</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>一時停止で開始し、オーバーレイを表示しない</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>タスクバーに表示</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>コントロールを常に表示</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>オフ: ツールバー、試してみる、ステータスを上端から表示</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>画面共有中は一時停止</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>画面共有中はオーバーレイを自動で隠す</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>インターフェースのサイズ</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>ツールバー、メニュー、ダイアログ、設定の大きさを調整します。</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>分析データを送信</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>匿名の使用統計</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>クラッシュレポートを送信</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>クラッシュ診断を自動送信</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>すべての設定をリセット</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>近日対応</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>すべての設定をリセットしますか？</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>アプリの設定、ディスプレイ配置、キャプチャと録画のオプション、ホットキーを既定値に戻します。ウェルカムを完了したかどうかはそのまま残ります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc でキャンセル · Enter で確定</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>ホットキーを編集</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>ショートカットを押してください</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>小さいファイル</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高画質</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>近日公開</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>スクリーンショットと録画の設定。どちらも同じ保存フォルダーを使います。</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>スクリーンショットの設定。画面録画は今後のリリースで予定しています。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>まず PNG と JPEG に対応しています。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>値が大きいほどきれいになりますが、ファイルは大きくなります。</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>スクリーンショットと録画はここに保存されます。</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>スクリーンショットはここに保存されます。</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>注釈を含める</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>バックエンドが対応していれば、Quorvel の書き込みをキャプチャに合成します。</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>各スクリーンショットをシステムのクリップボードに入れます。</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>エディターで開く</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>注釈エディターは後の段階で提供予定です。</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>シャッター音</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>任意の効果音。</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>全画面キャプチャ</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>アクティブなディスプレイをすぐにキャプチャします。</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>矩形キャプチャ</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>ドラッグしてアクティブなディスプレイの範囲を選びます。</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4、H.264（固定）。</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>30 fps に固定。</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>動画の画質</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>解像度に応じてビットレートを自動設定。高画質ほどファイルは大きくなります。</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>録画後にフォルダーを開く</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>録画が止まると保存フォルダーを自動で開きます。</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>録画やデモでマウスのクリックを見えるようにします。</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>クリックを表示</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>波紋エフェクト全体のオン/オフ。</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>左クリックの色</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>右クリックの色</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>中クリックの色</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>波紋の大きさ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>画面録画中も表示</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>OS のキャプチャ API で検出します。</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>プレビュー</translation>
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
        <source>Rect</source>
        <translation>四角</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>ブラシの既定値と注釈の動作。</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>既定のツール</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>オーバーレイを開いたときのツール</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>既定の色</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>ペンの初期色</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシの太さ</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>既定の線の太さ（1-32 px）</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>線のスムージング</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>曲線補間のレベル</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>描画中にツールバーを表示</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>オフのときは自動で隠す</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>元に戻す / やり直しを有効にする</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>線の履歴をメモリに保持</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>筆圧感知</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>ペンの筆圧で太さを変える</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>一時停止時に消去</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>オーバーレイの一時停止時にキャンバスを消去</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>画面にキーを表示 - 既定でプライバシー優先。</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>キー入力がデバイスの外に出ることはありません。Quorvel は既定で修飾キー、ファンクションキー、移動キーだけを表示し、通常の文字入力は表示しません。</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>キー入力を表示</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>修飾キーを表示</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl、Alt、Shift とキーの組み合わせ</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>ファンクションキーを表示</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>移動キーを表示</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>矢印、Esc、Tab、Enter、Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>文字と数字を表示</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>通常の入力が見えるようになります。Quorvel のショートカットは常に表示されます。</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>フェードまでの時間</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>パスワード欄では表示しない</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>OS のフォーカス情報で検出します。</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>カーソルを追いかける、やわらかな円形のハイライト。</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>スポットライトの円の大きさ</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>周囲のマスクの不透明度</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>エッジのぼかし</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>スポットライトの縁のぼかし具合</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>カーソル追従の遅延</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>なめらかなカーソル追従</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>スプリングによる補間</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>入力中は隠す</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>移動中のちらつきを防ぎます</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>サブディスプレイを暗くする</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>アクティブなディスプレイだけにスポットライト</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>オーバーレイを表示するモニターと、Quorvel を操作する有効なモニターを選びます。</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>メイン操作</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>メイン操作に設定</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>先に有効化</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>アクティブなディスプレイだけにスポットライト</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>カーソルのあるディスプレイだけが暗くなります。</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>注釈を全ディスプレイにミラー</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>1 つのディスプレイに描いた線が、有効なすべてのディスプレイに表示されます。</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>ディスプレイ設定を初期化</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>オーバーレイの切り替え</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>カーソルモード</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>スポットライトを有効化</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>ペンツール</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>矢印ツール</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>四角形ツール</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>楕円ツール</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>蛍光ペンツール</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>描画を終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel を終了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>キーボードショートカットをカスタマイズします。Quorvel は実行中のアプリとの競合を検出します。</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>ヒント: ファンクションキー (F2-F6) は一般的なアプリのショートカットと重なりにくいです。</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>ポータルアクセス</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — Wayland でのホットキーに必要</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>ポータルが必要</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>入力キャプチャ</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — Wayland でのキー入力表示に必要</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>制限あり</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>オーバーレイのクリック透過</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Wayland では Qt のウィンドウフラグ、X11 では XCB SHAPE 拡張で対応</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Wayland でショートカットとキー表示を使うには、GlobalShortcuts と InputCapture インターフェイスを備えたバージョン 1.9 以上が必要です</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Quorvel の設定</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>最小化で起動</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>一時停止で開始し、オーバーレイを表示しない</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>インターフェイスのサイズ</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>ツールバー、メニュー、ダイアログの大きさ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>設定パネルの外観</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>スポットライトの円の大きさ</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>周囲のマスクの不透明度</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>エッジのぼかし</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>スポットライトの縁のぼかし</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>カーソル追従の遅れ</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>なめらかなカーソル追従</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>ばねによる補間</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>入力中は隠す</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>移動中のちらつきを防ぐ</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>サブディスプレイを暗くする</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>アクティブな画面のみスポットライト</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>既定のツール</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>オーバーレイを開いたときのツール</translation>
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
        <source>Rect</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>既定の色</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>ペンの初期色</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>既定の線の太さ (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>線のスムージング</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>曲線補間のレベル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>描画中にツールバーを表示</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>オフのときは自動で隠す</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>元に戻す / やり直しを有効化</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>線の履歴をメモリに保持</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>一時停止時に消去</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>オーバーレイの一時停止時にキャンバスを消去</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>クリックを表示</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>波紋エフェクトの全体スイッチ</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>波紋のサイズ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>画面録画中も表示</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>OS のキャプチャ API で検出</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>キー入力</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>キー入力が端末の外に送られることはありません。既定では修飾キー、ファンクションキー、移動キーのみ表示されます。</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>キー入力を表示</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>修飾キーを表示</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl、Alt、Shift との組み合わせ</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>ファンクションキーを表示</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>移動キーを表示</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>矢印、Esc、Tab、Enter、Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>英字と数字を表示</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>通常の入力も表示される</translation>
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
        <translation>下中央</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>フェードの長さ</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>パスワード欄では表示しない</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>OS のフォーカス情報で検出</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG と JPEG を先に提供</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>スクリーンショットと録画はここに保存されます。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>注釈を含める</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Quorvel の書き込みをキャプチャに合成</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>各スクリーンショットをクリップボードに置く</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>シャッター音</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>任意の効果音</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4、H.264（固定）</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>30 fps 固定</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>録画後にフォルダーを開く</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>録画の停止時に保存フォルダーを開く</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: グローバルホットキーには GlobalShortcuts インターフェイスを備えた xdg-desktop-portal (≥ 1.9) が必要です。</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>ヒント: ファンクションキー (F2–F6) はほとんどのアプリと競合しません。</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>オーバーレイの切り替え</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>カーソルモード</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>スポットライトを有効化</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>ペンツール</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>矢印ツール</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>四角形ツール</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>楕円ツール</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>蛍光ペンツール</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>描画を終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel を終了</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>アクティブな画面のみスポットライト</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>カーソルのあるディスプレイだけを暗くする</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>注釈をミラー</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>線が有効なすべてのディスプレイに表示される</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>ポータルへのアクセス</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Wayland ですべての機能を使うには、GlobalShortcuts と InputCapture インターフェイスを備えた xdg-desktop-portal ≥ 1.9 が必要です。</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — Wayland でのホットキーに必要</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>ポータルが必要</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>入力キャプチャ</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — Wayland でのキー入力表示に必要</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>制限あり</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>オーバーレイのクリック透過</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Qt のウィンドウフラグと XCB SHAPE 拡張で対応</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>ホットキーを編集</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>ショートカットを押してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>一般</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>キー入力</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Quorvel の設定</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>インターフェイスの拡大率</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>注釈の座標を変えずに Quorvel のコントロールを拡大縮小します。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>現在のローカライズ</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>終了前に確認</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>一時停止時に注釈を消去</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>エッジのぼかし</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>滑らかな追従</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>入力中は隠す</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>既定のツール</translation>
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
        <source>Rect</source>
        <translation>四角</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>線の補正</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>既定の色</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>描画中にツールバーを表示</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>元に戻す／やり直し</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>クリックの波紋を表示</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>波紋の大きさ</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>波紋の長さ</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>録画中も表示</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>キー表示を有効にする</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>ファンクションキー</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>ナビゲーションキー</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>英数字キー</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>パスワード欄のプライバシー</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>フェードまでの時間</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS では、画面の取り込み、全体の操作、任意のキー表示に明示的な許可が必要です。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>取り込み、録画、すべてのアプリ上での安定したオーバーレイ表示に必要です。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>グローバルショートカット、ツールバーの操作、クリックの表示に必要です。</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>入力監視</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>任意。キー表示を有効にしている場合のみ必要です。</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>システム設定で権限を変更した後に使用します。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>画面収録または入力監視を許可した後も macOS が権限を未許可と報告する場合は、Quorvel を終了して再度開いてください。</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>カーソルモード</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>注釈を消去</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>ツールを切り替え</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>スポットライトモード</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>描画を終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>オーバーレイを一時停止</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel を終了</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>%1、システムトレイのメニュー、またはツールバーの一時停止ボタンの長押しで終了します。</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>終了ショートカット</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>試してみよう</translation>
    </message>
    <message>
        <source>press</source>
        <translation>押す</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>タップで切り替え · 長押しでちら見</translation>
    </message>
</context>
</TS>
