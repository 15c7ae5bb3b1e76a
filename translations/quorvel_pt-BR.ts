<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>%1 para retomar</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 para pausar</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Clique para retomar a sobreposição</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Clique para pausar a sobreposição</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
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
        <translation>Borracha</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Sobreposição oculta</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>Nenhum gerenciador de composição está em execução, então a sobreposição cobriria suas telas de preto. Ela fica oculta até que um seja iniciado.</translation>
    </message>
</context>
</TS>
