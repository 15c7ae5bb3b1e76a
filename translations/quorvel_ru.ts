<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>Эту папку нельзя использовать: %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>Отменить  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>Очистить всё  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>Переместить панель инструментов</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>Прямоугольная область</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>Снимок всего экрана</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>Пауза  %1 · удерживайте для меню</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>Продолжить  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Приостановить оверлей</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>Возобновить оверлей</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>О программе Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Выйти из Quorvel</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>Запись области</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>Запись окна</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>Записать экран</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>Запуск записи…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>Идёт запись  ·  щёлкните для паузы  ·  стоп</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>Пауза  ·  щёлкните для продолжения  ·  стоп</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>Другой цвет...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>Снимок сохранён</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>Предоставлено</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>Ещё один шаг</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Для работы Quorvel нужны некоторые разрешения macOS.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>Нужно, чтобы показывать и захватывать наложение поверх всех приложений.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Универсальный доступ</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Нужно для глобальных сочетаний клавиш, управления панелью инструментов и показа щелчков.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Мониторинг ввода</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>Необязательно. Нужно только для показа нажатий.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>Нажатия обрабатываются локально и никогда не покидают устройство. По умолчанию Quorvel может скрывать обычный ввод текста и показывать только сочетания клавиш.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · На паузе</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 для продолжения</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 для паузы</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Нажмите, чтобы возобновить наложение</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Нажмите, чтобы приостановить наложение</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
</context>
<context>
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Добро пожаловать в Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>Нужно всего шесть клавиш. Оверлей не мешает, пока вы его не вызовете.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>Включить / выключить оверлей</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>Сменить инструмент</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>Отменить последний штрих</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>Выйти из режима рисования</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>Удерживайте, чтобы увидеть все сочетания</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Наложение скрыто</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>Композитный менеджер не запущен, поэтому наложение закрыло бы ваши экраны чёрным. Оно останется скрытым, пока такой менеджер не запустится.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>вызвано сочетанием для выхода</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>вызвано: %1</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc — отмена · Enter — подтвердить</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Выйти из Quorvel?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>Оверлей остановится, и Quorvel закроется. Его можно снова запустить из папки «Программы».</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Выйти из Quorvel</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>Запись не удалась</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>Ничего не записано: запись закончилась до первого кадра.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>Диск заполнен. Ничего не записано.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>Диск заполнен. Запись сохранена до %1.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>Запись не удалось продолжить (%1). Она сохранена до %2.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel не может записать файл настроек %1 (%2). Изменения будут потеряны при выходе из Quorvel.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Эффекты щелчков</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Нажатия клавиш</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеи</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>Доступ к порталу</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· Настройки</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуальная версия</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>Общее поведение приложения и параметры запуска.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Запускать вместе с Windows</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>Запускать Quorvel при входе в систему</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Начинать на паузе, без наложения</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Показывать на панели задач</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>Всегда показывать элементы управления</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>Выкл.: панель инструментов, «Попробовать» и состояние появляются у верхнего края</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>Приостанавливать при демонстрации экрана</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>Автоматически скрывать наложение при демонстрации экрана</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Размер интерфейса</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>Меняет размер панели инструментов, меню, диалогов и настроек.</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>120%</source>
        <translation>120 %</translation>
    </message>
    <message>
        <source>135%</source>
        <translation>135 %</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>Отправлять аналитику</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Анонимная статистика использования</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Отправлять отчёты о сбоях</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>Автоматически отправлять диагностику сбоев</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Сбросить все настройки?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>Настройки приложения, расположение дисплеев, параметры захвата и записи, а также горячие клавиши вернутся к значениям по умолчанию. Отметка о прохождении приветствия сохранится.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc — отмена · Enter — подтвердить</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Изменить горячую клавишу</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Нажмите сочетание</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>Малый файл</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Сбалансированно</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>Настройки снимков и записи. Снимки и записи сохраняются в одну папку.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>Настройки снимков экрана. Запись экрана появится в одном из следующих выпусков.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>Сначала доступны PNG и JPEG.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>Чем выше значение, тем чище изображение и больше файл.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Сохранять в</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Снимки и записи сохраняются здесь.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>Снимки сохраняются здесь.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Включать пометки</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>Накладывать пометки Quorvel на снимки, если это поддерживается.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>Помещать каждый снимок в системный буфер обмена.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Открывать в редакторе</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>Редактор пометок появится позже.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Звук затвора</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>Необязательный звуковой сигнал.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>Снимок всего экрана</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>Мгновенно снимает активный дисплей.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>Перетащите, чтобы выбрать область на активном дисплее.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — фиксировано.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>Фиксировано: 30 кадр/с.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>Битрейт подбирается по разрешению. Чем выше качество, тем больше файлы.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Открывать папку после записи</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>Автоматически открывает папку сохранения после остановки записи.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>Делает щелчки мыши видимыми на записях и демонстрациях.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Показывать щелчки</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>Общий переключатель эффектов волн.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>Цвет левого щелчка</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>Цвет правого щелчка</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>Цвет среднего щелчка</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Размер волны</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Показывать при записи экрана</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>Определяется через API захвата ОС.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ПРЕДПРОСМОТР</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>Параметры кисти по умолчанию и поведение пометок.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Инструмент по умолчанию</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Активный инструмент при открытии оверлея</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Цвет по умолчанию</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Начальный цвет пера</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>Толщина линии по умолчанию (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Сглаживание линий</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Уровень интерполяции кривых</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Показывать панель инструментов при рисовании</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Скрывается автоматически, если выключено</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Включить отмену / повтор</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Хранить историю линий в памяти</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>Чувствительность к нажиму</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>Менять толщину по нажиму стилуса</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Очищать при паузе</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Очищать холст при паузе оверлея</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>Показ клавиш на экране — по умолчанию с заботой о приватности.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>ЛОКАЛЬНО</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>Нажатия клавиш никогда не покидают ваше устройство. По умолчанию Quorvel показывает только модификаторы, функциональные клавиши и навигацию — никогда обычный ввод текста.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Показывать нажатия</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Показывать модификаторы</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Сочетания Ctrl, Alt, Shift + клавиша</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Показывать функциональные клавиши</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Показывать навигацию</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Стрелки, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Показывать буквы и цифры</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>Показывает обычный ввод. Сочетания команд Quorvel показываются всегда.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Время исчезновения</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Скрывать в полях пароля</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>Определяется по подсказкам фокуса ОС.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>Мягкая круглая подсветка, следующая за курсором.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Размер круга прожектора</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Непрозрачность окружающей маски</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Размытие края</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Растушёвка края прожектора</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Задержка следования за курсором</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Плавное следование за курсором</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Пружинная интерполяция</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Скрывать при наборе текста</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Предотвращает мерцание при навигации</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Затемнять дополнительные дисплеи</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Прожектор только на активном дисплее</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>Выберите, на каких мониторах показывать оверлей и какой включённый монитор управляет Quorvel.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>РАСПОЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>основной</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Главное управление</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>Сделать главным</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>Сначала включите</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Прожектор только на активном дисплее</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>Затемняется только дисплей, на котором находится курсор.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>Дублировать пометки на всех дисплеях</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>Линии, нарисованные на одном дисплее, появляются на всех включённых дисплеях.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>Сбросить настройки дисплеев</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Вкл./выкл. оверлей</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Режим курсора</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Включить прожектор</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Выйти из рисования</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Выйти из Quorvel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>Настройте сочетания клавиш. Quorvel обнаруживает конфликты с запущенными приложениями.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>Совет: функциональные клавиши (F2-F6) не пересекаются с обычными сочетаниями приложений.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>ДОСТУП К ПОРТАЛУ</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>РАЗРЕШЕНИЯ</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — нужен для горячих клавиш в Wayland</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Нужен портал</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Перехват ввода</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — нужен для показа нажатий в Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограничено</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Щелчки сквозь оверлей</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Поддерживается в Wayland через флаги окон Qt и в X11 через расширение XCB SHAPE</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Для горячих клавиш и показа нажатий в Wayland нужна версия ≥ 1.9 с интерфейсами GlobalShortcuts и InputCapture</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>конфликт</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Настройки Quorvel</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Запуск на паузе, без оверлея</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Размер интерфейса</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>Размер панели инструментов, меню и диалогов</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>Оформление панели настроек</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Размер круга прожектора</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Непрозрачность затемнения вокруг</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Размытие края</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Растушёвка края прожектора</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Задержка следования за курсором</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Плавное следование за курсором</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Пружинная интерполяция</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Скрывать при наборе текста</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Предотвращает мерцание при навигации</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Затемнять другие дисплеи</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Прожектор на активном дисплее</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Инструмент по умолчанию</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Инструмент при открытии оверлея</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Цвет по умолчанию</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Начальный цвет пера</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>Толщина линии по умолчанию (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Сглаживание штрихов</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Уровень сглаживания кривых</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Показывать панель при рисовании</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Скрывается, если выключено</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Включить отмену и повтор</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Хранить историю штрихов в памяти</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Очищать при паузе</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Очищать холст при паузе оверлея</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Эффекты щелчков</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Показывать щелчки</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>Общий переключатель эффекта волн</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Размер волны</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Показывать при записи экрана</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>Определяется через API захвата ОС</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Нажатия клавиш</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>Нажатия клавиш никогда не покидают устройство. По умолчанию показываются только модификаторы, функциональные клавиши и навигация.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Показывать нажатия клавиш</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Показывать модификаторы</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Сочетания с Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Показывать F-клавиши</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Показывать навигацию</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Стрелки, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Показывать буквы и цифры</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>Показывает обычный набор текста</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Время исчезновения</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Скрывать в полях пароля</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>Определяется по подсказкам фокуса ОС</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>Сначала доступны PNG и JPEG</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Сохранять в</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Снимки и записи сохраняются здесь.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Включать пометки</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Добавлять разметку Quorvel в снимки</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>Помещать каждый снимок в буфер обмена</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Звук затвора</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>Необязательный звуковой сигнал</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — фиксировано.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>Фиксировано: 30 кадр/с</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Открывать папку после записи</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>Открывает папку сохранения после остановки записи</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: для глобальных сочетаний клавиш нужен xdg-desktop-portal с интерфейсом GlobalShortcuts (≥ 1.9).</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>Совет: функциональные клавиши (F2–F6) редко конфликтуют с приложениями.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Вкл./выкл. оверлей</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Режим курсора</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Включить прожектор</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Выйти из рисования</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Выйти из Quorvel</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеи</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Прожектор на активном дисплее</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>Затемняется только дисплей с курсором</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>Дублировать пометки</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>Штрихи видны на всех включённых дисплеях</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>Доступ через портал</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Для полной работы под Wayland нужен xdg-desktop-portal ≥ 1.9 с интерфейсами GlobalShortcuts и InputCapture.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — нужен для горячих клавиш в Wayland</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Нужен портал</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Перехват ввода</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — нужен для показа нажатий в Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограничено</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Щелчки сквозь оверлей</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Поддерживается флагами окон Qt и расширением XCB SHAPE</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Изменить сочетание клавиш</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Эффекты щелчков</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Нажатия клавиш</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеи</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Не назначено</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Предоставлено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Настройки Quorvel</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Масштаб интерфейса</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>Масштабирует элементы управления Quorvel, не меняя координаты пометок.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>Текущая локализация</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Подтверждать выход</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>Очищать пометки при паузе</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Размытие края</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>Плавное следование</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Скрывать при наборе текста</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Инструмент по умолчанию</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Сглаживание штрихов</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Цвет по умолчанию</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Показывать панель при рисовании</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>Отмена и повтор</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>Показывать волну щелчка</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Размер волны</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>Длительность волны</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>Показывать во время записи</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>Включить показ нажатий</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>Клавиши-модификаторы</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Функциональные клавиши</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>Клавиши навигации</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>Буквенно-цифровые клавиши</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>Конфиденциальность в полях пароля</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>Задержка исчезновения</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS требует явного разрешения на захват экрана, глобальное управление и необязательный показ нажатий.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>Нужно для снимков, записи и надёжной работы наложения поверх всех приложений.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Универсальный доступ</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Нужно для глобальных сочетаний клавиш, управления панелью инструментов и показа щелчков.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Мониторинг ввода</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>Необязательно. Нужно, только если включён показ нажатий.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Обновить состояние</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>Используйте после изменения разрешений в Системных настройках.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>Если после выдачи разрешения на запись экрана или мониторинг ввода macOS всё ещё сообщает, что его нет, закройте Quorvel и откройте снова.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Режим курсора</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>Очистить пометки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Основной</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>Сменить инструмент</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>Режим прожектора</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Выйти из рисования</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Приостановить оверлей</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Выйти из Quorvel</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>Выход — %1, меню в системном трее или долгое нажатие кнопки паузы на панели инструментов.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>сочетание клавиш для выхода</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Попробуйте</translation>
    </message>
    <message>
        <source>press</source>
        <translation>нажмите</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>нажмите — переключить · удерживайте — подсмотреть</translation>
    </message>
</context>
</TS>
