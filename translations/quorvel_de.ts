<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>Dieser Ordner kann nicht verwendet werden: %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>Rückgängig  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>Alles löschen  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>Rechteckausschnitt</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>Fensterausschnitt</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>Vollbildaufnahme</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>Pausieren  %1 · halten für Menü</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>Fortsetzen  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Overlay pausieren</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>Overlay fortsetzen</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>Rechteck aufnehmen</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>Aufnahme wird gestartet…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>Aufnahme läuft  ·  zum Pausieren klicken  ·  stoppen</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>Pausiert  ·  zum Fortsetzen klicken  ·  stoppen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>AUFN</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>Eigene Farbe...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>Noch ein Schritt</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel benötigt einige macOS-Berechtigungen.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>Nötig, um das Overlay über allen Apps darzustellen und aufzunehmen.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Nötig für globale Tastenkürzel, die Steuerung der Werkzeugleiste und die Klickanzeige.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>Optional. Nur für die Tastenanzeige nötig.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>Tastenanschläge werden lokal verarbeitet und verlassen Ihr Gerät nie. Standardmäßig kann Quorvel normale Texteingaben ausblenden und nur Tastenkürzel anzeigen.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · Pausiert</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 zum Fortsetzen</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 zum Pausieren</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Klicken zum Fortsetzen der Überlagerung</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Klicken zum Pausieren der Überlagerung</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
</context>
<context>
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Willkommen bei Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>Sechs Tasten sind alles, was Sie brauchen. Das Overlay bleibt im Hintergrund, bis Sie es rufen.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>Overlay ein / aus</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>Werkzeug wechseln</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>Letzten Strich rückgängig machen</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>Zeichenmodus verlassen</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>Halten für alle Tastenkürzel</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Überlagerung ausgeblendet</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>Es läuft kein Compositing-Manager, daher würde die Überlagerung Ihre Bildschirme schwarz verdecken. Sie bleibt ausgeblendet, bis einer gestartet wird.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>ausgelöst durch das Beenden-Tastenkürzel</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>ausgelöst durch %1</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc zum Abbrechen · Enter zum Bestätigen</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Quorvel beenden?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>Das Overlay wird beendet und Quorvel geschlossen. Sie können es aus Ihrem Programme-Ordner wieder starten.</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>Es wurde nichts aufgenommen: Die Aufnahme endete vor ihrem ersten Bild.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>Der Datenträger ist voll. Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>Der Datenträger ist voll. Die Aufnahme wurde bis %1 gespeichert.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>Die Aufnahme konnte nicht fortgesetzt werden (%1). Sie wurde bis %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel kann seine Einstellungsdatei %1 nicht schreiben (%2). Änderungen gehen verloren, wenn Quorvel beendet wird.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Klickeffekte</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Tastenanschläge</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>Portalzugriff</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· Einstellungen</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>Verhalten der ganzen App und Startoptionen.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>Quorvel bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Pausiert beginnen, ohne Overlay</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>In der Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>Bedienelemente immer anzeigen</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>Aus: Werkzeugleiste, Ausprobieren und Status vom oberen Rand einblenden</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>Beim Bildschirmteilen pausieren</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>Overlay beim Bildschirmteilen automatisch ausblenden</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Oberflächengröße</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>Passt Werkzeugleiste, Menüs, Dialoge und Einstellungen an.</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>Nutzungsdaten senden</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Absturzberichte senden</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>Absturzdiagnosen automatisch übermitteln</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Bald</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>App-Einstellungen, Bildschirmanordnung, Aufnahme- und Aufzeichnungsoptionen sowie Tastenkürzel werden auf die Standardwerte zurückgesetzt. Ob du die Begrüßung abgeschlossen hast, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc zum Abbrechen · Enter zum Bestätigen</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Kürzel drücken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>Kleine Datei</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>Einstellungen für Bildschirmfotos und Aufnahmen. Beide werden im selben Ordner gespeichert.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>Einstellungen für Bildschirmfotos. Bildschirmaufnahmen sind für eine spätere Version geplant.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>PNG und JPEG stehen zuerst zur Verfügung.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>Höhere Werte ergeben sauberere, aber größere Bilder.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Bildschirmfotos und Aufnahmen werden hier gespeichert.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>Bildschirmfotos werden hier gespeichert.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Anmerkungen einbeziehen</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>Quorvel-Markierungen in Aufnahmen einfügen, wenn das Backend es unterstützt.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>Jedes Bildschirmfoto in die Zwischenablage legen.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>Der Markierungseditor folgt in einem späteren Schritt.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Auslöseton</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>Optionaler Hinweiston.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>Vollbildausschnitt</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>Nimmt den aktiven Bildschirm sofort auf.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>Rechteckiger Ausschnitt</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>Ziehen, um einen Bereich auf dem aktiven Bildschirm zu wählen.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 – fest.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>Fest auf 30 fps.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>Bitrate passt sich der Auflösung an. Höhere Qualität ergibt größere Dateien.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Ordner nach der Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>Öffnet den Speicherordner automatisch, wenn die Aufnahme endet.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>Mausklicks bei Aufnahmen und Vorführungen sichtbar machen.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Klicks anzeigen</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>Hauptschalter für Welleneffekte.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>Farbe für Linksklick</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>Farbe für Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>Farbe für Mittelklick</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Wellengröße</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Bei Bildschirmaufnahmen zeigen</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>Erkannt über die Aufnahmeschnittstelle des Systems.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>Pinselvorgaben und Verhalten der Anmerkungen.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Standardwerkzeug</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Aktives Werkzeug beim Öffnen des Overlays</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Anfangsfarbe des Stifts</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>Standard-Strichbreite (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Strichglättung</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Stärke der Kurveninterpolation</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Werkzeugleiste beim Zeichnen zeigen</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Wird ausgeblendet, wenn aus</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Rückgängig / Wiederholen aktivieren</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Strichverlauf im Speicher behalten</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>Druckempfindlich</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>Breite je nach Stiftdruck</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Beim Pausieren löschen</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Zeichenfläche leeren, wenn das Overlay pausiert</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>Tasten auf dem Bildschirm zeigen – standardmäßig datenschutzfreundlich.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LOKAL</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>Tastenanschläge verlassen nie Ihr Gerät. Standardmäßig zeigt Quorvel nur Modifikatoren, Funktionstasten und Navigation – nie normale Texteingaben.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Tastenanschläge zeigen</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Modifikatoren zeigen</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Ctrl, Alt, Shift + Tastenkombinationen</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Funktionstasten zeigen</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Navigation zeigen</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Pfeiltasten, Esc, Tab, Enter, Rücktaste</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Buchstaben &amp; Ziffern zeigen</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>Macht normale Eingaben sichtbar. Quorvel-Tastenkürzel werden immer gezeigt.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Ausblenddauer</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>In Passwortfeldern stummschalten</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>Erkannt über Fokushinweise des Systems.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>Ein weicher runder Lichtkegel, der dem Mauszeiger folgt.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Größe des Spotlight-Kreises</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Abdunklung</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Deckkraft der umgebenden Maske</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Randunschärfe</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Weiche Kante des Spotlights</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Verzögerung beim Folgen des Zeigers</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Weiche Zeigerverfolgung</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Federbasierte Interpolation</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Beim Tippen ausblenden</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Verhindert Flackern beim Navigieren</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Nebenbildschirme abdunkeln</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Spotlight nur auf dem aktiven Bildschirm</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>Wähle, welche Monitore das Overlay erhalten und welcher aktivierte Monitor Quorvel steuert.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>ANORDNUNG</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primär</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Hauptsteuerung</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>Als Hauptsteuerung</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>Erst aktivieren</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Spotlight nur auf dem aktiven Bildschirm</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>Nur der Bildschirm mit dem Zeiger wird abgedunkelt.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>Anmerkungen auf allen Bildschirmen spiegeln</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>Auf einem Bildschirm gezeichnete Striche erscheinen auf allen aktivierten Bildschirmen.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>Bildschirm-Standards wiederherstellen</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Overlay ein/aus</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Spotlight aktivieren</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Stiftwerkzeug</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Pfeilwerkzeug</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Ellipsenwerkzeug</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Zeichnen beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>Tastenkürzel anpassen. Quorvel erkennt Konflikte mit laufenden Apps.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>Tipp: Funktionstasten (F2-F6) kollidieren selten mit App-Kürzeln.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>PORTALZUGRIFF</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>BERECHTIGUNGEN</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts – unter Wayland für Tastenkürzel nötig</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Portal erforderlich</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Eingabeerfassung</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture – unter Wayland für die Tastenanzeige nötig</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Klicks durch das Overlay</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Unter Wayland über Qt-Fensterflags und unter X11 über die XCB-SHAPE-Erweiterung unterstützt</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Version ≥ 1.9 mit den Schnittstellen GlobalShortcuts und InputCapture für Tastenkürzel und Tastenanzeige unter Wayland erforderlich</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Quorvel-Einstellungen</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Pausiert starten, kein Overlay anzeigen</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Oberflächengröße</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>Werkzeugleiste, Menüs und Dialoge anpassen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>Aussehen des Einstellungsfensters</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Größe des Spotlight-Kreises</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Abdunkelung</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Deckkraft der umgebenden Abdunkelung</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Kantenweichheit</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Weicher Rand des Spotlights</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Verzögerung beim Folgen des Zeigers</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Weiche Zeigerverfolgung</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Federbasierte Interpolation</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Beim Tippen ausblenden</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Verhindert Flackern beim Navigieren</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Weitere Bildschirme abdunkeln</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Spotlight nur auf aktivem Display</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Standardwerkzeug</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Aktives Werkzeug beim Öffnen des Overlays</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Anfangsfarbe des Stifts</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>Standard-Strichbreite (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Strichglättung</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Stärke der Kurvenglättung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Werkzeugleiste beim Zeichnen zeigen</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Wird ausgeblendet, wenn deaktiviert</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Rückgängig / Wiederholen aktivieren</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Strichverlauf im Speicher behalten</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Beim Pausieren löschen</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Zeichenfläche leeren, wenn das Overlay pausiert</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Klickeffekte</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Klicks anzeigen</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>Hauptschalter für Klickwellen</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Wellengröße</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Bei Bildschirmaufnahme zeigen</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>Über die Aufnahme-Schnittstelle des Systems erkannt</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Tastenanschläge</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>Tastenanschläge verlassen nie dein Gerät. Standardmäßig werden nur Modifikatoren, Funktionstasten und Navigation angezeigt.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Tastenanschläge zeigen</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Modifikatoren zeigen</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Tastenkombinationen mit Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Funktionstasten zeigen</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Navigation zeigen</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Pfeiltasten, Esc, Tab, Enter, Rücktaste</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Buchstaben &amp; Ziffern zeigen</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>Zeigt normales Tippen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Ausblenddauer</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>In Passwortfeldern stumm</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>Über Fokus-Hinweise des Systems erkannt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG und JPEG stehen zuerst zur Verfügung</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Bildschirmfotos und Aufnahmen werden hier gespeichert.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Zeichnungen einbeziehen</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Quorvel-Zeichnungen in Aufnahmen einfügen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>Jedes Bildschirmfoto in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Auslösegeräusch</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>Optionaler Signalton</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 – fest.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>Fest auf 30 fps</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Ordner nach der Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>Öffnet den Speicherordner, wenn die Aufnahme endet</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: Globale Tastenkürzel benötigen xdg-desktop-portal mit der Schnittstelle GlobalShortcuts (≥ 1.9).</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>Tipp: Funktionstasten (F2–F6) kollidieren mit den wenigsten Apps.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Overlay ein/aus</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Spotlight aktivieren</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Stiftwerkzeug</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Pfeilwerkzeug</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Ellipsenwerkzeug</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Zeichnen beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Spotlight nur auf aktivem Display</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>Nur der Bildschirm mit dem Zeiger wird abgedunkelt</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>Zeichnungen spiegeln</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>Striche erscheinen auf allen aktiven Bildschirmen</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>Portal-Zugriff</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Für den vollen Funktionsumfang unter Wayland ist xdg-desktop-portal ≥ 1.9 mit den Schnittstellen GlobalShortcuts und InputCapture erforderlich.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts – unter Wayland für Tastenkürzel nötig</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Portal erforderlich</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Eingabeerfassung</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture – unter Wayland für die Tastenanzeige nötig</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Klicks durch das Overlay</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Über Qt-Fensterflags und die XCB-SHAPE-Erweiterung unterstützt</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Tastenkürzel drücken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Klickeffekte</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Tastenanschläge</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Quorvel-Einstellungen</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Oberflächenskalierung</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>Skaliert die Bedienelemente von Quorvel, ohne die Koordinaten der Anmerkungen zu ändern.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>Aktuelle Lokalisierung</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Vor dem Beenden bestätigen</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>Anmerkungen beim Pausieren löschen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Abdunklung</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Kantenunschärfe</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>Sanftes Nachführen</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Beim Tippen ausblenden</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Standardwerkzeug</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Strichglättung</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Werkzeugleiste beim Zeichnen zeigen</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>Rückgängig und Wiederholen</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>Klick-Welle anzeigen</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Wellengröße</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>Wellendauer</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>Während der Aufnahme anzeigen</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>Tastenanzeige aktivieren</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>Sondertasten</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>Navigationstasten</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>Buchstaben- und Zifferntasten</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>Datenschutz in Passwortfeldern</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>Ausblendverzögerung</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS verlangt eine ausdrückliche Erlaubnis für Bildschirmaufnahmen, globale Steuerung und die optionale Tastenanzeige.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>Erforderlich für Aufnahmen, Videoaufzeichnung und ein zuverlässiges Overlay über allen Apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Erforderlich für globale Tastenkürzel, die Steuerung der Werkzeugleiste und die Klickanzeige.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>Optional. Nur nötig, wenn die Tastenanzeige eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>Nach dem Ändern von Berechtigungen in den Systemeinstellungen verwenden.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>Wenn macOS nach dem Erteilen von Bildschirmaufnahme oder Eingabeüberwachung die Berechtigung weiterhin als fehlend meldet, beenden Sie Quorvel und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>Anmerkungen löschen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Nutzen</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
</context>
<context>
    <name>ShortcutReferenceCard</name>
    <message>
        <source>Switch tool</source>
        <translation>Werkzeug wechseln</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>Spotlight-Modus</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Zeichnen beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Overlay pausieren</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>Beenden mit %1, über das Menü im Infobereich oder durch langes Drücken der Pause-Taste in der Werkzeugleiste.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>dem Beenden-Tastenkürzel</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Probieren Sie es aus</translation>
    </message>
    <message>
        <source>press</source>
        <translation>drücken</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>tippen zum Umschalten · halten zum Einblenden</translation>
    </message>
</context>
</TS>
