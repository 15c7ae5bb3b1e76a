<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · En pause</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 pour reprendre</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 pour mettre en pause</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Cliquer pour reprendre la superposition</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Cliquer pour mettre en pause la superposition</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Superposition masquée</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>Aucun gestionnaire de composition n’est lancé : la superposition couvrirait vos écrans de noir. Elle reste masquée jusqu’à ce qu’un gestionnaire démarre.</translation>
    </message>
</context>
</TS>
