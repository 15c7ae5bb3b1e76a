<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>이 폴더는 사용할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>실행 취소  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>모두 지우기  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>도구 모음 이동</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>사각형 캡처</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>창 캡처</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>전체 화면 캡처</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>일시 정지  %1 · 길게 눌러 메뉴</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>재개  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>오버레이 일시 정지</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>오버레이 재개</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>환경설정…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Quorvel 정보</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel 종료</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>사각형 녹화</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>창 녹화</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>디스플레이 녹화</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>녹화기를 시작하는 중…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>녹화 중  ·  클릭하여 일시정지  ·  정지</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>일시정지됨  ·  클릭하여 재개  ·  정지</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 정지</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>녹화가 저장됨</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>사용자 지정 색상...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>캡처를 저장했습니다</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>한 단계만 더</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel을 실행하려면 몇 가지 macOS 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>모든 앱 위에 오버레이를 표시하고 캡처하는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>전역 단축키, 도구 모음 제어 및 클릭 시각화에 필요합니다.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>선택 사항. 키 입력 표시에만 필요합니다.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>키 입력은 기기에서만 처리되며 절대 외부로 전송되지 않습니다. 기본적으로 Quorvel은 일반 텍스트 입력을 숨기고 단축키 형태의 키만 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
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
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Quorvel에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>키 여섯 개면 충분합니다. 오버레이는 부를 때까지 방해하지 않습니다.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>오버레이 켜기 / 끄기</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>도구 전환</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>마지막 획 실행 취소</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>그리기 모드 종료</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>길게 눌러 모든 단축키 보기</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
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
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>종료 단축키로 실행됨</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>%1(으)로 실행됨</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc로 취소 · Enter로 확인</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Quorvel을 종료할까요?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>오버레이가 멈추고 Quorvel이 종료됩니다. 응용 프로그램 폴더에서 다시 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>다시 묻지 않기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel 종료</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>녹화 실패</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>녹화 중지됨</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>녹화된 내용이 없습니다. 첫 프레임 전에 녹화가 끝났습니다.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>디스크가 가득 찼습니다. 녹화된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>디스크가 가득 찼습니다. 녹화가 %1까지 저장되었습니다.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>녹화를 계속할 수 없습니다(%1). %2까지 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>설정이 저장되지 않음</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel이 설정 파일 %1에 쓸 수 없습니다(%2). Quorvel을 종료하면 변경 사항이 사라집니다.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>키 입력</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>포털 접근</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· 설정</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>앱 전체 동작과 시작 옵션.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows 시작 시 실행</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>로그인할 때 Quorvel 실행</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>최소화 상태로 시작</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>일시 정지 상태로 시작, 오버레이 표시 안 함</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>작업 표시줄에 표시</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>컨트롤 항상 표시</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>끔: 위쪽 가장자리에서 도구 모음, 사용해 보기, 상태 표시</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>화면 공유 중 일시 정지</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>화면 공유 중 오버레이 자동 숨기기</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>인터페이스 크기</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>도구 모음, 메뉴, 대화 상자, 설정의 크기를 조정합니다.</translation>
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
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>분석 데이터 보내기</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>익명 사용 통계</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>충돌 보고서 보내기</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>충돌 진단 자동 제출</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>모든 설정 초기화</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>검색…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>곧 지원</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>모든 설정을 초기화할까요?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>앱 환경설정, 디스플레이 배치, 캡처 옵션, 녹화 옵션, 단축키를 기본값으로 되돌립니다. 환영 안내를 마쳤는지 여부는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc로 취소 · Enter로 확인</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>단축키 편집</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>단축키를 누르세요</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>작은 파일</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>고화질</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>곧 제공</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>스크린샷 및 녹화 설정입니다. 스크린샷과 녹화는 같은 저장 폴더를 사용합니다.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>스크린샷 설정입니다. 화면 녹화는 이후 릴리스에서 제공될 예정입니다.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>PNG와 JPEG가 먼저 지원됩니다.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>값이 높을수록 더 깨끗하지만 더 큰 이미지가 만들어집니다.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>스크린샷과 녹화가 여기에 저장됩니다.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>스크린샷이 여기에 저장됩니다.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>주석 포함</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>백엔드가 지원하면 Quorvel 표시를 캡처에 합성합니다.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>각 스크린샷을 시스템 클립보드에 넣습니다.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>편집기에서 열기</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>마크업 편집기는 이후 단계에서 제공됩니다.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>셔터 소리</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>선택적 소리 알림입니다.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>전체 화면 캡처</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>활성 디스플레이를 즉시 캡처합니다.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>사각형 캡처</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>드래그하여 활성 디스플레이의 영역을 선택합니다.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — 고정.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>30fps로 고정됩니다.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>동영상 품질</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>해상도에 따라 비트레이트가 자동 설정됩니다. 품질이 높을수록 파일이 커집니다.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>녹화 후 폴더 열기</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>녹화가 끝나면 저장 폴더를 자동으로 엽니다.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>녹화와 데모 중에 마우스 클릭을 보이게 합니다.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>클릭 표시</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>물결 효과 전체 스위치입니다.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>왼쪽 클릭 색상</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>오른쪽 클릭 색상</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>가운데 클릭 색상</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>물결 크기</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>화면 녹화 중에 표시</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>OS 캡처 API로 감지합니다.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>미리 보기</translation>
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
        <source>Rect</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>브러시 기본값과 주석 동작입니다.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>기본 도구</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>오버레이를 열 때 활성 도구</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>기본 색상</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>펜 시작 색상</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>기본 선 두께 (1-32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>선 부드럽게</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>곡선 보간 수준</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>그리는 동안 도구 모음 표시</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>끄면 자동으로 숨김</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>실행 취소 / 다시 실행 사용</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>선 기록을 메모리에 보관</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>필압 감지</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>스타일러스 압력에 따라 두께 변경</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>일시 정지 시 지우기</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>오버레이가 일시 정지되면 캔버스 지우기</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>화면에 키 표시 - 기본적으로 개인정보 우선.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>키 입력은 기기 밖으로 나가지 않습니다. Quorvel은 기본적으로 보조 키, 기능 키, 탐색 키만 표시하며 일반 텍스트 입력은 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>키 입력 표시</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>보조 키 표시</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl, Alt, Shift + 키 조합</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>기능 키 표시</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>탐색 키 표시</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>화살표, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>문자 및 숫자 표시</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>일반 입력이 표시됩니다. Quorvel 명령 단축키는 항상 표시됩니다.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>사라지는 시간</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>암호 필드에서 숨기기</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>OS 포커스 힌트로 감지합니다.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>커서를 따라다니는 부드러운 원형 하이라이트입니다.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>스포트라이트 원의 크기</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>어둡기</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>주변 마스크의 불투명도</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>가장자리 흐림</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>스포트라이트 가장자리의 페더링</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>커서 추적 지연</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>부드러운 커서 추적</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>스프링 기반 보간</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>입력 중 숨기기</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>탐색 중 깜빡임을 방지합니다</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>보조 디스플레이 어둡게</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>활성 디스플레이에만 스포트라이트</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>오버레이를 표시할 모니터와 Quorvel을 제어할 활성 모니터를 선택하세요.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>주 제어</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>주 제어로 설정</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>먼저 켜기</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>활성 디스플레이에만 스포트라이트</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>커서가 있는 디스플레이에만 어두운 마스크가 적용됩니다.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>모든 디스플레이에 주석 미러링</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>한 디스플레이에 그린 선이 활성화된 모든 디스플레이에 표시됩니다.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>디스플레이 기본값 복원</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>오버레이 전환</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>커서 모드</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>스포트라이트 켜기</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>펜 도구</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>화살표 도구</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>사각형 도구</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>타원 도구</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>형광펜 도구</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>그리기 종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel 종료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>키보드 단축키를 사용자 지정합니다. Quorvel이 실행 중인 앱과의 충돌을 감지합니다.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>팁: 기능 키(F2-F6)는 일반적인 앱 단축키와 겹치지 않습니다.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>포털 액세스</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — Wayland에서 단축키에 필요</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>포털 필요</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>입력 캡처</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — Wayland에서 키 입력 표시에 필요</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>제한됨</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>오버레이 클릭 통과</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Wayland에서는 Qt 창 플래그, X11에서는 XCB SHAPE 확장으로 지원</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Wayland에서 단축키와 키 입력 표시를 사용하려면 GlobalShortcuts 및 InputCapture 인터페이스가 있는 버전 1.9 이상이 필요합니다</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Quorvel 환경설정</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>시작 시 실행</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>최소화 상태로 시작</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>일시 중지 상태로 시작, 오버레이 표시 안 함</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>인터페이스 크기</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>도구 모음, 메뉴, 대화 상자 크기 조정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>환경설정 패널의 모양</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>스포트라이트 원의 크기</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>어둡기</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>주변 마스크의 불투명도</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>가장자리 흐림</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>스포트라이트 가장자리 부드럽게</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>커서 추적 지연</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>부드러운 커서 추적</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>스프링 기반 보간</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>입력 중 숨기기</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>탐색 중 깜박임 방지</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>보조 디스플레이 어둡게</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>활성 디스플레이에만 스포트라이트</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>기본 도구</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>오버레이를 열 때 활성 도구</translation>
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
        <source>Rect</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>기본 색</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>펜 시작 색</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>기본 선 굵기 (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>선 부드럽게</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>곡선 보간 수준</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>그리는 동안 도구 모음 표시</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>끄면 자동으로 숨김</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>실행 취소 / 다시 실행 사용</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>획 기록을 메모리에 보관</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>일시 중지 시 지우기</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>오버레이가 일시 중지되면 캔버스 지우기</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>클릭 표시</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>물결 효과 전체 스위치</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>물결 크기</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>화면 녹화 중 표시</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>OS 캡처 API로 감지</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>키 입력</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>키 입력은 기기 밖으로 전송되지 않습니다. 기본적으로 보조 키, 기능 키, 탐색 키만 표시됩니다.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>키 입력 표시</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>보조 키 표시</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl, Alt, Shift 조합 키</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>기능 키 표시</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>탐색 키 표시</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>화살표, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>문자 및 숫자 표시</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>일반 입력도 표시됨</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>왼쪽 하단</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>하단 가운데</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>오른쪽 하단</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>사라지는 시간</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>암호 입력란에서 숨김</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>OS 포커스 힌트로 감지</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG와 JPEG를 먼저 지원</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>스크린샷과 녹화가 여기에 저장됩니다.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>주석 포함</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Quorvel 주석을 캡처에 합성</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>각 스크린샷을 시스템 클립보드에 넣기</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>셔터 소리</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>선택적 소리 알림</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — 고정.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>30fps 고정</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>녹화 후 폴더 열기</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>녹화가 끝나면 저장 폴더를 엽니다</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: 전역 단축키에는 GlobalShortcuts 인터페이스가 있는 xdg-desktop-portal(≥ 1.9)이 필요합니다.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>팁: 기능 키(F2–F6)는 대부분의 앱과 충돌하지 않습니다.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>오버레이 전환</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>환경설정 열기</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>커서 모드</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>스포트라이트 켜기</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>펜 도구</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>화살표 도구</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>사각형 도구</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>타원 도구</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>형광펜 도구</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>그리기 종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel 종료</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>활성 디스플레이에만 스포트라이트</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>커서가 있는 디스플레이만 어둡게 표시</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>주석 미러링</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>선이 모든 사용 중인 디스플레이에 표시됨</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>포털 접근</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Wayland에서 모든 기능을 사용하려면 GlobalShortcuts 및 InputCapture 인터페이스가 있는 xdg-desktop-portal ≥ 1.9가 필요합니다.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — Wayland에서 단축키에 필요</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>포털 필요</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>입력 캡처</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — Wayland에서 키 입력 표시에 필요</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>제한됨</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>오버레이 클릭 통과</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Qt 창 플래그와 XCB SHAPE 확장으로 지원</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>단축키 편집</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>단축키를 누르세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>클릭 효과</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>키 입력</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>지정 안 됨</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필요</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Quorvel 설정</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>인터페이스 배율</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>주석 좌표를 바꾸지 않고 Quorvel 컨트롤의 크기를 조정합니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>현재 현지화</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>종료 전에 확인</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>일시 중지 시 주석 지우기</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>어둡기</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>가장자리 흐림</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>부드러운 추적</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>입력 중 숨기기</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>기본 도구</translation>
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
        <source>Rect</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>획 보정</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>기본 색상</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>그리는 동안 도구 모음 표시</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>실행 취소 및 다시 실행</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>클릭 물결 표시</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>물결 크기</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>물결 지속 시간</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>녹화 중 표시</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>키 입력 표시 사용</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>보조 키</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>기능 키</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>탐색 키</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>영숫자 키</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>암호 필드 개인 정보 보호</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>사라짐 지연</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS에서는 화면 캡처, 전역 제어 및 선택 사항인 키 입력 표시에 명시적인 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>캡처, 녹화 및 모든 앱 위에서 안정적인 오버레이 동작에 필요합니다.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>전역 단축키, 도구 모음 제어 및 클릭 시각화에 필요합니다.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>선택 사항. 키 입력 표시를 켠 경우에만 필요합니다.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>시스템 설정에서 권한을 변경한 후 사용하십시오.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>화면 기록 또는 입력 모니터링을 허용한 후에도 macOS가 권한이 없다고 표시하면 Quorvel을 종료했다가 다시 여십시오.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>커서 모드</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>주석 지우기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>도구 전환</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>스포트라이트 모드</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>그리기 종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>오버레이 일시 중지</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel 종료</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>%1, 시스템 트레이 메뉴 또는 도구 모음의 일시 중지 버튼을 길게 눌러 종료합니다.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>종료 단축키</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>사용해 보기</translation>
    </message>
    <message>
        <source>press</source>
        <translation>누르기</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>탭하여 전환 · 길게 눌러 미리 보기</translation>
    </message>
</context>
</TS>
