<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>Ce dossier ne peut pas être utilisé : %1</translation>
    </message>
</context>
<context>
    <name>FloatingToolbar</name>
    <message>
        <source>Magnifier lens</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Undo  %1</source>
        <translation>Annuler  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>Tout effacer  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>Déplacer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>Capture rectangulaire</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>Capture de fenêtre</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>Capture plein écran</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>Pause  %1 · maintenir pour le menu</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>Reprendre  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Mettre la superposition en pause</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>Reprendre la superposition</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>Enregistrement rectangulaire</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>Enregistrement de fenêtre</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>Enregistrer l’écran</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>Démarrage de l’enregistreur…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>Enregistrement  ·  cliquer pour mettre en pause  ·  arrêter</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>En pause  ·  cliquer pour reprendre  ·  arrêter</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ENR</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>Couleur personnalisée...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>Capture enregistrée</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>Encore une étape</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>Quorvel a besoin de quelques autorisations macOS pour fonctionner.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>Nécessaire pour afficher et capturer le calque au-dessus de toutes les apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Nécessaire pour les raccourcis globaux, le contrôle de la barre d’outils et l’affichage des clics.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Surveillance de l’entrée</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>Facultatif. Nécessaire uniquement pour l’affichage des touches.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>Les frappes sont traitées localement et ne quittent jamais votre appareil. Par défaut, Quorvel peut masquer la saisie de texte ordinaire et n’afficher que les raccourcis.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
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
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Bienvenue dans Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>Six touches suffisent. La surcouche reste discrète jusqu’à ce que vous l’appeliez.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>Activer / désactiver la surcouche</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>Changer d’outil</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>Annuler le dernier trait</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>Quitter le mode dessin</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>Maintenir pour voir tous les raccourcis</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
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
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>déclenché par le raccourci pour quitter</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>déclenché par %1</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Échap pour annuler · Entrée pour confirmer</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Quitter Quorvel ?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>La surcouche s’arrêtera et Quorvel se fermera. Vous pouvez le relancer depuis votre dossier Applications.</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>Rien n’a été enregistré : l’enregistrement s’est terminé avant sa première image.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>Le disque est plein. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>Le disque est plein. L’enregistrement a été sauvegardé jusqu’à %1.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>L’enregistrement n’a pas pu continuer (%1). Il a été sauvegardé jusqu’à %2.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>Quorvel ne peut pas écrire son fichier de réglages %1 (%2). Les modifications seront perdues à la fermeture de Quorvel.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Effets de clic</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Frappes</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>Accès au portail</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· Paramètres</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>Comportement général de l’application et options de démarrage.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Démarrer avec Windows</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>Lancer Quorvel à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Démarrer en pause, sans superposition</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>Toujours afficher les commandes</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>Désactivé : afficher la barre d’outils, Essayer et l’état depuis le bord supérieur</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>Mettre en pause pendant le partage d’écran</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>Masquer automatiquement la superposition pendant le partage d’écran</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Taille de l’interface</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>Ajuste la barre d’outils, les menus, les boîtes de dialogue et les paramètres.</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Send analytics</source>
        <translation>Envoyer des statistiques</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Envoyer les rapports de plantage</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>Soumettre automatiquement les diagnostics de plantage</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Réinitialiser tous les paramètres ?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>Les préférences de l’application, la disposition des écrans, les options de capture et d’enregistrement ainsi que les raccourcis reprendront leurs valeurs par défaut. Le fait d’avoir terminé l’accueil est conservé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Échap pour annuler · Entrée pour confirmer</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Modifier le raccourci</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Appuyez sur le raccourci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>Fichier léger</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>Réglages des captures et des enregistrements. Captures et enregistrements partagent le même dossier.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>Réglages des captures. L’enregistrement d’écran est prévu pour une version ultérieure.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>PNG et JPEG sont activés en premier.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>Des valeurs élevées donnent des images plus nettes mais plus lourdes.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Les captures et enregistrements sont enregistrés ici.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>Les captures sont enregistrées ici.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Inclure les annotations</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>Intègre les annotations Quorvel aux captures quand le moteur le permet.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>Place chaque capture dans le presse-papiers du système.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>L’éditeur d’annotations arrivera plus tard.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Son de l’obturateur</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>Signal sonore facultatif.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>Capture plein écran</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>Capture l’écran actif instantanément.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>Capture rectangulaire</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>Faites glisser pour choisir une zone de l’écran actif.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — fixe.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>Fixée à 30 i/s.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>Débit automatique selon la résolution. Une meilleure qualité donne des fichiers plus lourds.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Ouvrir le dossier après l’enregistrement</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>Ouvre automatiquement le dossier d’enregistrement à la fin de l’enregistrement.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>Rendez les clics de souris visibles pendant les enregistrements et les démos.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Visualiser les clics</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>Interrupteur général des effets d’onde.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>Couleur du clic gauche</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>Couleur du clic droit</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>Couleur du clic central</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Taille de l’onde</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Afficher pendant l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>Détecté via l’API de capture du système.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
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
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>Réglages par défaut du pinceau et comportement des annotations.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Outil par défaut</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Outil actif à l’ouverture de la superposition</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Couleur initiale du stylo</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>Épaisseur de trait par défaut (1-32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Lissage des traits</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Niveau d’interpolation des courbes</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Afficher la barre d’outils pendant le dessin</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Masquée automatiquement si désactivé</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Activer annuler / rétablir</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Conserver l’historique des traits en mémoire</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>Sensible à la pression</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>Faire varier l’épaisseur selon la pression du stylet</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Effacer à la pause</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Effacer le canevas quand la superposition est en pause</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>Affichez les touches à l’écran – confidentialité d’abord par défaut.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LOCAL</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>Les frappes ne quittent jamais votre appareil. Par défaut, Quorvel n’affiche que les modificateurs, les touches de fonction et la navigation – jamais le texte saisi.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Afficher les frappes</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Afficher les modificateurs</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Combinaisons Ctrl, Alt, Shift + touche</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Afficher les touches de fonction</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Afficher la navigation</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Flèches, Échap, Tab, Entrée, Retour arrière</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Afficher lettres et chiffres</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>Révèle la saisie normale. Les raccourcis de Quorvel sont toujours affichés.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Durée du fondu</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Masquer dans les champs de mot de passe</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>Détecté via les indications de focus du système.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>Un halo circulaire doux qui suit votre curseur.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Taille du cercle du projecteur</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Opacité du masque environnant</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Flou du bord</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Adoucissement du bord du projecteur</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Délai de suivi du curseur</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Suivi fluide du curseur</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Interpolation à ressort</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Masquer pendant la saisie</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Évite le scintillement pendant la navigation</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Assombrir les écrans secondaires</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Projecteur uniquement sur l’écran actif</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>Choisissez les moniteurs qui reçoivent la superposition et le moniteur activé qui contrôle Quorvel.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>DISPOSITION</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>principal</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Contrôle principal</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>Définir le contrôle</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>Activer d&apos;abord</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Projecteur uniquement sur l’écran actif</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>Seul l&apos;écran contenant le curseur reçoit le masque sombre.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>Dupliquer les annotations sur tous les écrans</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>Les traits dessinés sur un écran apparaissent sur tous les écrans activés.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>Réinitialiser les écrans</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Activer/désactiver la surcouche</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Mode curseur</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Activer le projecteur</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Outil stylo</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Outil flèche</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Outil ellipse</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Outil surligneur</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Quitter le dessin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>Personnalisez les raccourcis clavier. Quorvel détecte les conflits avec les applications en cours.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>Astuce : les touches de fonction (F2-F6) évitent les raccourcis courants des applications.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>ACCÈS AU PORTAIL</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>AUTORISATIONS</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — requis pour les raccourcis sous Wayland</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Portail requis</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Capture des entrées</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — requis pour l’affichage des frappes sous Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limité</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Clics à travers la surcouche</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Pris en charge sous Wayland via les indicateurs de fenêtre Qt et sous X11 via l&apos;extension XCB SHAPE</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Version ≥ 1.9 avec les interfaces GlobalShortcuts et InputCapture requise pour les raccourcis et l&apos;affichage des touches sous Wayland</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Préférences de Quorvel</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Démarrer en pause, sans surcouche</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Taille de l’interface</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>Ajuste la barre d’outils, les menus et les dialogues</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>Apparence du panneau de préférences</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Taille du cercle du projecteur</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Opacité du masque environnant</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Flou des bords</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Adoucissement du bord du projecteur</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Délai de suivi du curseur</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Suivi fluide du curseur</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Interpolation à ressort</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Masquer pendant la saisie</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Évite le scintillement pendant la navigation</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Assombrir les écrans secondaires</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Projecteur sur l’écran actif seul</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Outil par défaut</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Outil actif à l’ouverture de la surcouche</translation>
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
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Couleur initiale du stylo</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>Épaisseur de trait par défaut (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Lissage des traits</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Niveau d’interpolation des courbes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Afficher la barre pendant le dessin</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Masquée si désactivé</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Activer annuler / rétablir</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Conserver l’historique des traits en mémoire</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Effacer à la pause</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Effacer le canevas quand la surcouche est en pause</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Effets de clic</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Visualiser les clics</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>Interrupteur général des ondes</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Taille de l’onde</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Afficher pendant l’enregistrement</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>Détecté via l’API de capture du système</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Frappes</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>Les frappes ne quittent jamais votre appareil. Par défaut, seuls les modificateurs, les touches de fonction et la navigation sont affichés.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Afficher les frappes</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Afficher les modificateurs</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Combinaisons avec Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Afficher les touches de fonction</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Afficher la navigation</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Flèches, Échap, Tab, Entrée, Retour arrière</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Afficher lettres et chiffres</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>Révèle la saisie normale</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Durée du fondu</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Masquer dans les mots de passe</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>Détecté via les indications de focus du système</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG et JPEG sont proposés d’abord</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Les captures et enregistrements sont enregistrés ici.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Inclure les annotations</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Intégrer les annotations Quorvel aux captures</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>Placer chaque capture dans le presse-papiers</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Son de l’obturateur</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>Signal sonore facultatif</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — fixe.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>Fixé à 30 i/s</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Ouvrir le dossier à la fin</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>Ouvre le dossier d’enregistrement à l’arrêt</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland : les raccourcis globaux nécessitent xdg-desktop-portal avec l’interface GlobalShortcuts (≥ 1.9).</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>Astuce : les touches de fonction (F2–F6) évitent les conflits avec la plupart des applications.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Activer/désactiver la surcouche</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Ouvrir les préférences</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Mode curseur</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Activer le projecteur</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Outil stylo</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Outil flèche</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Outil ellipse</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Outil surligneur</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Quitter le dessin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Projecteur sur l’écran actif seul</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>Seul l’écran du curseur reçoit le masque sombre</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>Dupliquer les annotations</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>Les traits apparaissent sur tous les écrans actifs</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>Accès au portail</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Sous Wayland, toutes les fonctions nécessitent xdg-desktop-portal ≥ 1.9 avec les interfaces GlobalShortcuts et InputCapture.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — requis pour les raccourcis sous Wayland</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Portail requis</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Capture des entrées</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — requis pour l’affichage des frappes sous Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limité</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Clics à travers la surcouche</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Pris en charge via les attributs de fenêtre Qt et l’extension XCB SHAPE</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Modifier le raccourci</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Appuyez sur le raccourci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Effets de clic</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Frappes de touches</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Quorvel Settings</source>
        <translation>Réglages de Quorvel</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Échelle de l’interface</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>Met à l’échelle les commandes de Quorvel sans modifier les coordonnées des annotations.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>Localisation actuelle</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmer avant de quitter</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>Effacer les annotations en pause</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Flou des bords</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>Suivi fluide</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Masquer pendant la saisie</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Outil par défaut</translation>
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
        <source>Rect</source>
        <translation>Rect.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Lissage du tracé</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Afficher la barre d’outils en dessinant</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>Annuler et rétablir</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>Afficher l’onde de clic</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Taille de l’onde</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>Durée de l’onde</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>Afficher pendant l’enregistrement</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>Activer l’affichage des touches</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>Touches de modification</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Touches de fonction</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>Touches de navigation</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>Touches alphanumériques</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>Confidentialité des mots de passe</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>Délai de disparition</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>macOS exige une autorisation explicite pour la capture d’écran, le contrôle global et l’affichage facultatif des touches.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>Nécessaire pour les captures, l’enregistrement et un calque fiable au-dessus de toutes les apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Nécessaire pour les raccourcis globaux, le contrôle de la barre d’outils et l’affichage des clics.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Surveillance de l’entrée</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>Facultatif. Nécessaire uniquement si l’affichage des touches est activé.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Actualiser l’état</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>À utiliser après avoir modifié les autorisations dans Réglages Système.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>Après avoir accordé l’enregistrement de l’écran ou la surveillance de l’entrée, quittez puis rouvrez Quorvel si macOS signale toujours l’autorisation comme manquante.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Mode curseur</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>Effacer les annotations</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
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
        <translation>Changer d’outil</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>Mode projecteur</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Quitter le dessin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Mettre la surcouche en pause</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>Quittez avec %1, le menu de la zone de notification ou un appui long sur le bouton pause de la barre d’outils.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>le raccourci pour quitter</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayez</translation>
    </message>
    <message>
        <source>press</source>
        <translation>appuyez sur</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>touchez pour basculer · maintenez pour jeter un œil</translation>
    </message>
</context>
</TS>
