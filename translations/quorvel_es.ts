<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>No se puede usar esta carpeta: %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>Deshacer  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>Borrar todo  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>Mover la barra de herramientas</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>Recorte rectangular</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>Recorte de ventana</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>Pausar  %1 · mantener para el menú</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>Reanudar  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Pausar la superposición</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>Reanudar la superposición</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Salir de Quorvel</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>Grabación rectangular</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>Grabación de ventana</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>Iniciando la grabación…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>Grabando  ·  clic para pausar  ·  detener</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>En pausa  ·  clic para reanudar  ·  detener</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAB</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>Color personalizado...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>Captura guardada</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>Un paso más</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel necesita algunos permisos de macOS para funcionar.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>Necesario para mostrar y capturar la superposición sobre todas las apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Necesario para los atajos globales, el control de la barra de herramientas y la visualización de clics.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Monitorización de entrada</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>Opcional. Solo es necesario para la visualización de pulsaciones.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>Las pulsaciones se procesan localmente y nunca salen de tu dispositivo. De forma predeterminada, Quorvel puede ocultar la escritura de texto normal y mostrar solo las teclas de atajo.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · Pausado</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 para reanudar</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 para pausar</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Clic para reanudar la superposición</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Clic para pausar la superposición</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bolígrafo</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Te damos la bienvenida a Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>Solo necesitas seis teclas. La superposición no te molesta hasta que la llamas.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>Activar / desactivar la superposición</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>Cambiar de herramienta</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>Deshacer el último trazo</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>Salir del modo de dibujo</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>Mantén pulsado para ver todos los atajos</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Superposición oculta</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>No hay ningún gestor de composición en ejecución, así que la superposición cubriría sus pantallas de negro. Permanece oculta hasta que se inicie uno.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>activado por el atajo de salida</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>activado por %1</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc para cancelar · Enter para confirmar</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>¿Salir de Quorvel?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>La superposición se detendrá y Quorvel se cerrará. Puedes volver a abrirlo desde tu carpeta de aplicaciones.</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Salir de Quorvel</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>La grabación falló</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>No se grabó nada: la grabación terminó antes de su primer fotograma.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>El disco está lleno. No se grabó nada.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>El disco está lleno. La grabación se guardó hasta %1.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>La grabación no pudo continuar (%1). Se guardó hasta %2.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel no puede escribir su archivo de ajustes %1 (%2). Los cambios se perderán al salir de Quorvel.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Efectos de clic</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>Acceso al portal</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· Ajustes</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>Comportamiento general de la aplicación y opciones de inicio.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>Abrir Quorvel al iniciar sesión</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Empezar en pausa, sin superposición</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>Mostrar siempre los controles</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>Desactivado: mostrar la barra de herramientas, Pruébalo y el estado desde el borde superior</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>Pausar al compartir pantalla</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>Ocultar la superposición al compartir pantalla</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Tamaño de la interfaz</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>Ajusta la barra de herramientas, los menús, los diálogos y los ajustes.</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>Enviar analíticas</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar informes de errores</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>Enviar automáticamente los diagnósticos de errores</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Restablecer todos los ajustes</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>¿Restablecer todos los ajustes?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>Se restablecerán las preferencias de la aplicación, la disposición de pantallas, las opciones de captura y de grabación y los atajos a sus valores predeterminados. Se conserva si ya completaste la bienvenida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc para cancelar · Enter para confirmar</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Editar atajo</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pulsa el atajo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>Archivo pequeño</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>Ajustes de capturas y grabaciones. Las capturas y las grabaciones comparten la misma carpeta.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>Ajustes de capturas. La grabación de pantalla llegará en una versión posterior.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>PNG y JPEG se habilitan primero.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>Los valores altos crean imágenes más nítidas pero más pesadas.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Las capturas y grabaciones se guardan aquí.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>Las capturas se guardan aquí.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Incluir anotaciones</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>Combina las marcas de Quorvel en las capturas cuando el sistema lo permite.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>Coloca cada captura en el portapapeles del sistema.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>El editor de marcas llegará más adelante.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Sonido del obturador</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>Aviso sonoro opcional.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>Recorte de pantalla completa</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>Captura la pantalla activa al instante.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>Recorte rectangular</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>Arrastra para seleccionar una zona de la pantalla activa.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264: fijo.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>Fija en 30 fps.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>Tasa de bits automática según la resolución. Más calidad genera archivos más grandes.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Abrir la carpeta tras grabar</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>Abre la carpeta de guardado al detener la grabación.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>Haz visibles los clics del ratón en grabaciones y demostraciones.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Mostrar clics</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>Interruptor general de los efectos de onda.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>Color del clic izquierdo</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>Color del clic derecho</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>Color del clic central</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Tamaño de la onda</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Mostrar durante la grabación de pantalla</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>Detectado mediante la API de captura del sistema.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>Valores predeterminados del pincel y comportamiento de las anotaciones.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Herramienta predeterminada</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Herramienta activa al abrir la superposición</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Color predeterminado</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Color inicial del lápiz</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>Grosor de trazo predeterminado (1-32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Suavizado del trazo</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Nivel de interpolación de curvas</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Mostrar la barra de herramientas al dibujar</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Se oculta automáticamente si está desactivado</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Activar deshacer / rehacer</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Guardar el historial de trazos en memoria</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>Sensible a la presión</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>Variar el grosor según la presión del lápiz</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Borrar al pausar</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Borrar el lienzo cuando la superposición se pausa</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>Muestra las teclas en pantalla, con la privacidad primero por defecto.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LOCAL</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>Las pulsaciones nunca salen de tu dispositivo. Por defecto, Quorvel solo muestra modificadores, teclas de función y de navegación, nunca el texto que escribes.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Mostrar pulsaciones</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Mostrar modificadores</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Combinaciones con Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Mostrar teclas de función</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegación</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Flechas, Esc, Tab, Intro, Retroceso</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Mostrar letras y números</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>Muestra lo que escribes. Los atajos de Quorvel se muestran siempre.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Duración del desvanecimiento</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Silenciar en campos de contraseña</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>Detectado mediante indicaciones de foco del sistema.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>Un resaltado circular suave que sigue al cursor.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Tamaño del círculo del foco</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Opacidad de la máscara circundante</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Desenfoque del borde</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Difuminado del borde del foco</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Retraso al seguir el cursor</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Seguimiento suave del cursor</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Interpolación con efecto resorte</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ocultar al escribir</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Evita parpadeos al navegar</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Atenuar pantallas secundarias</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Foco solo en la pantalla activa</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>Elige qué monitores reciben la superposición y qué monitor activado controla Quorvel.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>DISPOSICIÓN</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>principal</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Control principal</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>Fijar control principal</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>Actívalo primero</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Foco solo en la pantalla activa</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>Solo la pantalla que contiene el cursor recibe la máscara oscura.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>Reflejar anotaciones en todas las pantallas</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>Los trazos dibujados en una pantalla aparecen en todas las pantallas activadas.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>Restablecer pantallas</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Activar o pausar la superposición</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Modo cursor</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Activar foco</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Herramienta lápiz</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Herramienta flecha</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Herramienta rectángulo</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Herramienta elipse</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Herramienta resaltador</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Salir del dibujo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturar región</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Salir de Quorvel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>Personaliza los atajos de teclado. Quorvel detecta conflictos con las apps en ejecución.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>Consejo: las teclas de función (F2-F6) evitan los atajos habituales de las apps.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>ACCESO AL PORTAL</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>PERMISOS</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts: necesario para los atajos en Wayland</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Requiere portal</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Captura de entrada</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture: necesario para mostrar pulsaciones en Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Clics a través de la superposición</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Compatible en Wayland mediante indicadores de ventana de Qt y en X11 mediante la extensión XCB SHAPE</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Se requiere la versión ≥ 1.9 con las interfaces GlobalShortcuts e InputCapture para los atajos y la visualización de teclas en Wayland</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflicto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Preferencias de Quorvel</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Iniciar al arrancar</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Iniciar en pausa, sin superposición</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Tamaño de la interfaz</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>Ajusta la barra de herramientas, menús y diálogos</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>Apariencia del panel de preferencias</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Tamaño del círculo del foco</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Opacidad de la máscara circundante</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Desenfoque del borde</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Suavizado del borde del foco</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Retraso al seguir el cursor</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Seguimiento suave del cursor</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Interpolación con muelle</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ocultar al escribir</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Evita parpadeos al navegar</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Atenuar pantallas secundarias</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Foco solo en la pantalla activa</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Herramienta predeterminada</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Herramienta activa al abrir la superposición</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Color predeterminado</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Color inicial del lápiz</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>Grosor de trazo predeterminado (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Suavizado del trazo</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Nivel de interpolación de curvas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Mostrar la barra al dibujar</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Se oculta si está desactivado</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Activar deshacer / rehacer</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Guardar el historial de trazos en memoria</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Borrar al pausar</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Borrar el lienzo al pausar la superposición</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Efectos de clic</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Mostrar clics</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>Interruptor general de las ondas</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Tamaño de la onda</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Mostrar al grabar la pantalla</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>Detectado mediante la API de captura del sistema</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>Las pulsaciones nunca salen de tu dispositivo. De forma predeterminada solo se muestran modificadores, teclas de función y navegación.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Mostrar pulsaciones</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Mostrar modificadores</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Combinaciones con Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Mostrar teclas de función</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegación</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Flechas, Esc, Tab, Intro, Retroceso</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Mostrar letras y números</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>Muestra la escritura normal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>Abajo al centro</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Duración del desvanecimiento</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Silenciar en campos de contraseña</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>Detectado mediante indicaciones de foco del sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG y JPEG se habilitan primero</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Las capturas y grabaciones se guardan aquí.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Incluir anotaciones</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Incluir las marcas de Quorvel en las capturas</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>Poner cada captura en el portapapeles del sistema</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Sonido del obturador</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>Aviso sonoro opcional</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264: fijo.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>Fijo a 30 fps</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Abrir la carpeta tras grabar</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>Abre la carpeta de guardado al detener la grabación</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: los atajos globales requieren xdg-desktop-portal con la interfaz GlobalShortcuts (≥ 1.9).</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>Consejo: las teclas de función (F2–F6) evitan conflictos con la mayoría de las apps.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Activar o pausar la superposición</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Abrir preferencias</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Modo cursor</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Activar foco</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Herramienta lápiz</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Herramienta flecha</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Herramienta rectángulo</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Herramienta elipse</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Herramienta resaltador</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Salir del dibujo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturar región</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Salir de Quorvel</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Foco solo en la pantalla activa</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>Solo la pantalla con el cursor recibe la máscara oscura</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>Reflejar anotaciones</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>Los trazos aparecen en todas las pantallas activas</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>Acceso al portal</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Para todas las funciones en Wayland se requiere xdg-desktop-portal ≥ 1.9 con las interfaces GlobalShortcuts e InputCapture.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts: necesario para los atajos en Wayland</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Requiere portal</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Captura de entrada</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture: necesario para mostrar pulsaciones en Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Clics a través de la superposición</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Compatible mediante indicadores de ventana de Qt y la extensión XCB SHAPE</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Editar atajo</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pulsa el atajo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Efectos de clic</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Ajustes de Quorvel</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Escala de la interfaz</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>Escala los controles de Quorvel sin cambiar las coordenadas de las anotaciones.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>Localización actual</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmar antes de salir</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>Borrar anotaciones al pausar</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Desenfoque del borde</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>Seguimiento suave</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ocultar al escribir</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Herramienta predeterminada</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Suavizado del trazo</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Color predeterminado</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Mostrar la barra al dibujar</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>Deshacer y rehacer</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>Mostrar onda de clic</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Tamaño de la onda</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>Duración de la onda</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>Mostrar durante la grabación</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>Activar visor de pulsaciones</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>Teclas modificadoras</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Teclas de función</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>Teclas de navegación</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>Teclas alfanuméricas</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>Privacidad en campos de contraseña</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>Retraso de desvanecimiento</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS requiere permiso explícito para la captura de pantalla, el control global y la visualización opcional de pulsaciones.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>Necesario para capturas, grabaciones y un comportamiento fiable de la superposición en todas las apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Necesario para los atajos globales, el control de la barra de herramientas y la visualización de clics.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Monitorización de entrada</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>Opcional. Solo es necesario si la visualización de pulsaciones está activada.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>Úsalo después de cambiar los permisos en Ajustes del Sistema.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>Después de conceder Grabación de pantalla o Monitorización de entrada, cierra y vuelve a abrir Quorvel si macOS sigue indicando que falta el permiso.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Modo cursor</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>Borrar anotaciones</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>Cambiar herramienta</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>Modo foco</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Salir del dibujo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Pausar la superposición</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Salir de Quorvel</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>Sal con %1, desde el menú de la bandeja del sistema o manteniendo pulsado el botón de pausa de la barra de herramientas.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>el atajo de salida</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Pruébalo</translation>
    </message>
    <message>
        <source>press</source>
        <translation>pulsa</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>toca para alternar · mantén para ver</translation>
    </message>
</context>
</TS>
