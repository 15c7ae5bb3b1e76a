<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
