<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</TS>
