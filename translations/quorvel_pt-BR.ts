<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppController</name>
    <message>
        <source>This folder cannot be used: %1</source>
        <translation>Esta pasta não pode ser usada: %1</translation>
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
        <translation>Desfazer  %1</translation>
    </message>
    <message>
        <source>Clear all  %1</source>
        <translation>Limpar tudo  %1</translation>
    </message>
    <message>
        <source>Move toolbar</source>
        <translation>Mover barra de ferramentas</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Rectangle snip</source>
        <translation>Recorte retangular</translation>
    </message>
    <message>
        <source>Window snip</source>
        <translation>Recorte de janela</translation>
    </message>
    <message>
        <source>Full screen snip</source>
        <translation>Recorte de tela inteira</translation>
    </message>
    <message>
        <source>Pause  %1 · hold for menu</source>
        <translation>Pausar  %1 · segure para o menu</translation>
    </message>
    <message>
        <source>Resume  %1</source>
        <translation>Retomar  %1</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Pausar sobreposição</translation>
    </message>
    <message>
        <source>Resume overlay</source>
        <translation>Retomar sobreposição</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>Sobre o Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
    <message>
        <source>Rectangle recording</source>
        <translation>Gravação retangular</translation>
    </message>
    <message>
        <source>Window recording</source>
        <translation>Gravação de janela</translation>
    </message>
    <message>
        <source>Record display</source>
        <translation>Gravar tela</translation>
    </message>
    <message>
        <source>Starting recorder…</source>
        <translation>Iniciando o gravador…</translation>
    </message>
    <message>
        <source>Recording  ·  click to pause  ·  stop</source>
        <translation>Gravando  ·  clique para pausar  ·  parar</translation>
    </message>
    <message>
        <source>Paused  ·  click to resume  ·  stop</source>
        <translation>Pausado  ·  clique para retomar  ·  parar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRAV</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Gravação salva</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Custom colour...</source>
        <translation>Cor personalizada...</translation>
    </message>
</context>
<context>
    <name>HudWindow</name>
    <message>
        <source>Capture saved</source>
        <translation>Captura salva</translation>
    </message>
</context>
<context>
    <name>MacPermissionFlow</name>
    <message>
        <source>Granted</source>
        <translation>Concedida</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>One more step</source>
        <translation>Só mais um passo</translation>
    </message>
    <message>
        <source>Quorvel needs a few macOS permissions to run.</source>
        <translation>O Quorvel precisa de algumas permissões do macOS para funcionar.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de Tela</translation>
    </message>
    <message>
        <source>Needed to render and capture the overlay on top of all apps.</source>
        <translation>Necessária para exibir e capturar a sobreposição acima de todos os apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Needed for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Necessária para atalhos globais, controle da barra de ferramentas e visualização de cliques.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Monitoramento de Entrada</translation>
    </message>
    <message>
        <source>Optional. Required only for keystroke display.</source>
        <translation>Opcional. Necessária apenas para a exibição de teclas.</translation>
    </message>
    <message>
        <source>Keystrokes are processed locally and never leave your device. By default Quorvel can hide plain text input and show only shortcut-style keys.</source>
        <translation>As teclas são processadas localmente e nunca saem do seu dispositivo. Por padrão, o Quorvel pode ocultar a digitação de texto comum e mostrar apenas teclas de atalho.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Agora não</translation>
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
    <name>OnboardingCard</name>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Bem-vindo ao Quorvel</translation>
    </message>
    <message>
        <source>Six keys is all you need. The overlay stays out of your way until you call it.</source>
        <translation>Seis teclas são tudo de que você precisa. A sobreposição fica fora do caminho até você chamá-la.</translation>
    </message>
    <message>
        <source>Toggle overlay on / off</source>
        <translation>Ligar / desligar a sobreposição</translation>
    </message>
    <message>
        <source>Switch tools</source>
        <translation>Trocar de ferramenta</translation>
    </message>
    <message>
        <source>Undo last stroke</source>
        <translation>Desfazer o último traço</translation>
    </message>
    <message>
        <source>Exit drawing mode</source>
        <translation>Sair do modo de desenho</translation>
    </message>
    <message>
        <source>Hold for all shortcuts</source>
        <translation>Segure para ver todos os atalhos</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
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
<context>
    <name>QuitDialog</name>
    <message>
        <source>triggered by quit shortcut</source>
        <translation>acionado pelo atalho de saída</translation>
    </message>
    <message>
        <source>triggered by %1</source>
        <translation>acionado por %1</translation>
    </message>
    <message>
        <source> · Esc to cancel · Enter to confirm</source>
        <translation> · Esc para cancelar · Enter para confirmar</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Sair do Quorvel?</translation>
    </message>
    <message>
        <source>The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.</source>
        <translation>A sobreposição será interrompida e o Quorvel será fechado. Você pode abri-lo novamente pela pasta Aplicativos.</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Recording failed</source>
        <translation>Falha na gravação</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação interrompida</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first frame.</source>
        <translation>Nada foi gravado: a gravação terminou antes do primeiro quadro.</translation>
    </message>
    <message>
        <source>The disk is full. Nothing was recorded.</source>
        <translation>O disco está cheio. Nada foi gravado.</translation>
    </message>
    <message>
        <source>The disk is full. The recording was saved up to %1.</source>
        <translation>O disco está cheio. A gravação foi salva até %1.</translation>
    </message>
    <message>
        <source>The recording could not go on (%1). It was saved up to %2.</source>
        <translation>A gravação não pôde continuar (%1). Ela foi salva até %2.</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Settings not saved</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source>Quorvel cannot write its settings file %1 (%2). Changes made now are lost when Quorvel quits.</source>
        <translation>O Quorvel não consegue gravar seu arquivo de configurações %1 (%2). As alterações serão perdidas ao sair do Quorvel.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Holofote</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Efeitos de clique</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Portal access</source>
        <translation>Acesso ao portal</translation>
    </message>
    <message>
        <source>· Settings</source>
        <translation>· Configurações</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>App-wide behaviour and startup options.</source>
        <translation>Comportamento geral do app e opções de inicialização.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Launch Quorvel on login</source>
        <translation>Abrir o Quorvel ao entrar</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Começar pausado, sem sobreposição</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Mostrar na barra de tarefas</translation>
    </message>
    <message>
        <source>Always show controls</source>
        <translation>Sempre mostrar os controles</translation>
    </message>
    <message>
        <source>Off: reveal toolbar, Try it, and status from the top edge</source>
        <translation>Desligado: revelar a barra de ferramentas, Experimente e o status pela borda superior</translation>
    </message>
    <message>
        <source>Pause when sharing screen</source>
        <translation>Pausar ao compartilhar a tela</translation>
    </message>
    <message>
        <source>Auto-hide overlay during screen share</source>
        <translation>Ocultar a sobreposição ao compartilhar a tela</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Tamanho da interface</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs, and settings.</source>
        <translation>Ajusta a barra de ferramentas, os menus, as caixas de diálogo e as configurações.</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Enviar análises</translation>
    </message>
    <message>
        <source>Anonymous usage statistics</source>
        <translation>Estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar relatórios de falhas</translation>
    </message>
    <message>
        <source>Auto-submit crash diagnostics</source>
        <translation>Enviar automaticamente diagnósticos de falhas</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Pesquisar…</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.</source>
        <translation>As preferências do app, o layout das telas, as opções de captura e de gravação e os atalhos voltarão ao padrão. Se você já concluiu as boas-vindas, isso continua como está.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Esc to cancel · Enter to confirm</source>
        <translation>Esc para cancelar · Enter para confirmar</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Editar atalho</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pressione o atalho</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Small file</source>
        <translation>Arquivo pequeno</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Screenshot and recording settings. Screenshots and recordings share the same save folder.</source>
        <translation>Configurações de capturas e gravações. Capturas e gravações usam a mesma pasta.</translation>
    </message>
    <message>
        <source>Screenshot settings. Screen recording is planned for a later release.</source>
        <translation>Configurações de capturas. A gravação de tela está prevista para uma versão futura.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first.</source>
        <translation>PNG e JPEG são habilitados primeiro.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Higher values create cleaner but larger images.</source>
        <translation>Valores mais altos geram imagens mais limpas, porém maiores.</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Capturas e gravações são salvas aqui.</translation>
    </message>
    <message>
        <source>Screenshots are saved here.</source>
        <translation>As capturas são salvas aqui.</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Incluir anotações</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures when the backend supports it.</source>
        <translation>Combina as marcações do Quorvel nas capturas quando o backend permite.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard.</source>
        <translation>Coloca cada captura na área de transferência do sistema.</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Abrir no editor</translation>
    </message>
    <message>
        <source>Markup editor is staged for a later pass.</source>
        <translation>O editor de marcações virá em uma etapa posterior.</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Som do obturador</translation>
    </message>
    <message>
        <source>Optional audio cue.</source>
        <translation>Aviso sonoro opcional.</translation>
    </message>
    <message>
        <source>Full-screen snip</source>
        <translation>Recorte de tela inteira</translation>
    </message>
    <message>
        <source>Captures the active display instantly.</source>
        <translation>Captura a tela ativa na hora.</translation>
    </message>
    <message>
        <source>Rectangular snip</source>
        <translation>Recorte retangular</translation>
    </message>
    <message>
        <source>Drag to select a region on the active display.</source>
        <translation>Arraste para selecionar uma área da tela ativa.</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — fixo.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Fixed at 30 fps.</source>
        <translation>Fixa em 30 fps.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualidade do vídeo</translation>
    </message>
    <message>
        <source>Auto bitrate by resolution. Higher quality creates larger files.</source>
        <translation>Taxa de bits automática pela resolução. Mais qualidade gera arquivos maiores.</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Abrir a pasta após gravar</translation>
    </message>
    <message>
        <source>Opens the save folder automatically when recording stops.</source>
        <translation>Abre a pasta de salvamento automaticamente quando a gravação termina.</translation>
    </message>
    <message>
        <source>Make mouse clicks visible during recordings and demos.</source>
        <translation>Torne os cliques do mouse visíveis em gravações e demonstrações.</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Mostrar cliques</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects.</source>
        <translation>Chave geral dos efeitos de onda.</translation>
    </message>
    <message>
        <source>Left click color</source>
        <translation>Cor do clique esquerdo</translation>
    </message>
    <message>
        <source>Right click color</source>
        <translation>Cor do clique direito</translation>
    </message>
    <message>
        <source>Middle click color</source>
        <translation>Cor do clique do meio</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Tamanho da onda</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Mostrar durante a gravação de tela</translation>
    </message>
    <message>
        <source>Detected via OS capture API.</source>
        <translation>Detectado pela API de captura do sistema.</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRÉVIA</translation>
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
        <source>Rect</source>
        <translation>Ret.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Marca-texto</translation>
    </message>
    <message>
        <source>Brush defaults and annotation behaviour.</source>
        <translation>Padrões do pincel e comportamento das anotações.</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Ferramenta padrão</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Ferramenta ativa ao abrir a sobreposição</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Cor padrão</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Cor inicial da caneta</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Default stroke width (1-32 px)</source>
        <translation>Espessura padrão do traço (1-32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Suavização do traço</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Nível de interpolação das curvas</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Mostrar a barra de ferramentas ao desenhar</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Oculta automaticamente quando desativado</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Ativar desfazer / refazer</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Manter o histórico de traços na memória</translation>
    </message>
    <message>
        <source>Pressure sensitive</source>
        <translation>Sensível à pressão</translation>
    </message>
    <message>
        <source>Vary width with stylus pressure</source>
        <translation>Variar a espessura com a pressão da caneta</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Limpar ao pausar</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Limpar a tela quando a sobreposição pausar</translation>
    </message>
    <message>
        <source>Show keys on screen - privacy-first by default.</source>
        <translation>Mostre as teclas na tela - privacidade em primeiro lugar por padrão.</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LOCAL</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.</source>
        <translation>As teclas digitadas nunca saem do seu dispositivo. Por padrão, o Quorvel mostra apenas modificadores, teclas de função e de navegação - nunca o texto digitado.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Mostrar teclas</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Mostrar modificadores</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Combinações Ctrl, Alt, Shift + tecla</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Mostrar teclas de função</translation>
    </message>
    <message>
        <source>F1 - F12</source>
        <translation>F1 - F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegação</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Setas, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Mostrar letras e números</translation>
    </message>
    <message>
        <source>Reveals normal typing. Quorvel command shortcuts are always shown.</source>
        <translation>Revela a digitação normal. Os atalhos do Quorvel sempre aparecem.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Duração do esmaecimento</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Silenciar em campos de senha</translation>
    </message>
    <message>
        <source>Detected via OS focus hints.</source>
        <translation>Detectado por indicações de foco do sistema.</translation>
    </message>
    <message>
        <source>A soft circular highlight that follows your cursor.</source>
        <translation>Um destaque circular suave que segue o cursor.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Tamanho do círculo do holofote</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Escurecimento</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Opacidade da máscara ao redor</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Desfoque da borda</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Suavização da borda do holofote</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Atraso ao seguir o cursor</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Acompanhamento suave do cursor</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Interpolação com efeito de mola</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ocultar ao digitar</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Evita tremulação durante a navegação</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Escurecer telas secundárias</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Holofote só na tela ativa</translation>
    </message>
    <message>
        <source>Choose which monitors get the overlay and which enabled monitor controls Quorvel.</source>
        <translation>Escolha quais monitores recebem a sobreposição e qual monitor ativado controla o Quorvel.</translation>
    </message>
    <message>
        <source>ARRANGEMENT</source>
        <translation>DISPOSIÇÃO</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>principal</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Controle principal</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Set Main Control</source>
        <translation>Definir controle</translation>
    </message>
    <message>
        <source>Enable first</source>
        <translation>Ative antes</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Holofote só na tela ativa</translation>
    </message>
    <message>
        <source>Only the display containing the cursor receives the dark mask.</source>
        <translation>Somente a tela que contém o cursor recebe a máscara escura.</translation>
    </message>
    <message>
        <source>Mirror annotations across displays</source>
        <translation>Espelhar anotações em todas as telas</translation>
    </message>
    <message>
        <source>Strokes drawn on one display appear on all enabled displays.</source>
        <translation>Traços desenhados em uma tela aparecem em todas as telas ativadas.</translation>
    </message>
    <message>
        <source>Reset display defaults</source>
        <translation>Restaurar padrões de tela</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Alternar sobreposição</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Modo cursor</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Ativar holofote</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Ferramenta caneta</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Ferramenta seta</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Ferramenta retângulo</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Ferramenta elipse</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Ferramenta marca-texto</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Sair do desenho</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturar tela</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturar região</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Customize keyboard shortcuts. Quorvel detects conflicts with running apps.</source>
        <translation>Personalize os atalhos de teclado. O Quorvel detecta conflitos com apps em execução.</translation>
    </message>
    <message>
        <source>Tip: function keys (F2-F6) avoid common app shortcuts.</source>
        <translation>Dica: as teclas de função (F2-F6) evitam atalhos comuns de apps.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>PORTAL ACCESS</source>
        <translation>ACESSO AO PORTAL</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>PERMISSÕES</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — necessário para atalhos no Wayland</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Requer portal</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Captura de entrada</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — necessário para exibir teclas no Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Cliques através da sobreposição</translation>
    </message>
    <message>
        <source>Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension</source>
        <translation>Compatível no Wayland via flags de janela do Qt e no X11 via extensão XCB SHAPE</translation>
    </message>
    <message>
        <source>Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland</source>
        <translation>Versão ≥ 1.9 com as interfaces GlobalShortcuts e InputCapture necessária para atalhos e exibição de teclas no Wayland</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>SettingsWindowLinux</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflito</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Quorvel Preferences</source>
        <translation>Preferências do Quorvel</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Begin paused, no overlay shown</source>
        <translation>Iniciar em pausa, sem sobreposição</translation>
    </message>
    <message>
        <source>Interface size</source>
        <translation>Tamanho da interface</translation>
    </message>
    <message>
        <source>Adjust toolbar, menus, dialogs</source>
        <translation>Ajusta a barra de ferramentas, menus e diálogos</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Appearance of the preferences panel</source>
        <translation>Aparência do painel de preferências</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Holofote</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Size of the spotlight circle</source>
        <translation>Tamanho do círculo do holofote</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Escurecimento</translation>
    </message>
    <message>
        <source>Opacity of the surrounding mask</source>
        <translation>Opacidade da máscara ao redor</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Desfoque da borda</translation>
    </message>
    <message>
        <source>Feathering of the spotlight edge</source>
        <translation>Suavização da borda do holofote</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Cursor follow delay</source>
        <translation>Atraso ao seguir o cursor</translation>
    </message>
    <message>
        <source>Smooth cursor tracking</source>
        <translation>Acompanhamento suave do cursor</translation>
    </message>
    <message>
        <source>Spring-based interpolation</source>
        <translation>Interpolação com mola</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ocultar ao digitar</translation>
    </message>
    <message>
        <source>Prevents flicker during navigation</source>
        <translation>Evita cintilação ao navegar</translation>
    </message>
    <message>
        <source>Dim secondary displays</source>
        <translation>Escurecer telas secundárias</translation>
    </message>
    <message>
        <source>Spotlight only on the active display</source>
        <translation>Holofote só na tela ativa</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Ferramenta padrão</translation>
    </message>
    <message>
        <source>Active tool on overlay open</source>
        <translation>Ferramenta ativa ao abrir a sobreposição</translation>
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
        <source>Rect</source>
        <translation>Retâng.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Marca-texto</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Cor padrão</translation>
    </message>
    <message>
        <source>Starting pen color</source>
        <translation>Cor inicial da caneta</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Default stroke width (1–32 px)</source>
        <translation>Espessura padrão do traço (1–32 px)</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Suavização do traço</translation>
    </message>
    <message>
        <source>Curve interpolation level</source>
        <translation>Nível de interpolação de curvas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Mostrar a barra ao desenhar</translation>
    </message>
    <message>
        <source>Auto-hide when disabled</source>
        <translation>Oculta automaticamente quando desativado</translation>
    </message>
    <message>
        <source>Enable undo / redo</source>
        <translation>Ativar desfazer / refazer</translation>
    </message>
    <message>
        <source>Keep stroke history in memory</source>
        <translation>Manter o histórico de traços na memória</translation>
    </message>
    <message>
        <source>Clear on pause</source>
        <translation>Limpar ao pausar</translation>
    </message>
    <message>
        <source>Wipe canvas when overlay pauses</source>
        <translation>Limpar a tela quando a sobreposição pausa</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Efeitos de clique</translation>
    </message>
    <message>
        <source>Visualize clicks</source>
        <translation>Mostrar cliques</translation>
    </message>
    <message>
        <source>Master toggle for ripple effects</source>
        <translation>Chave geral dos efeitos de onda</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Tamanho da onda</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Show during screen recording</source>
        <translation>Mostrar durante a gravação de tela</translation>
    </message>
    <message>
        <source>Detected via OS capture API</source>
        <translation>Detectado pela API de captura do sistema</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.</source>
        <translation>As teclas digitadas nunca saem do seu dispositivo. Por padrão, só modificadores, teclas de função e navegação são mostrados.</translation>
    </message>
    <message>
        <source>Show keystrokes</source>
        <translation>Mostrar teclas</translation>
    </message>
    <message>
        <source>Show modifiers</source>
        <translation>Mostrar modificadores</translation>
    </message>
    <message>
        <source>Ctrl, Alt, Shift + key combos</source>
        <translation>Combinações com Ctrl, Alt, Shift</translation>
    </message>
    <message>
        <source>Show function keys</source>
        <translation>Mostrar teclas de função</translation>
    </message>
    <message>
        <source>F1 – F12</source>
        <translation>F1 – F12</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegação</translation>
    </message>
    <message>
        <source>Arrows, Esc, Tab, Enter, Backspace</source>
        <translation>Setas, Esc, Tab, Enter, Backspace</translation>
    </message>
    <message>
        <source>Show letters &amp; numbers</source>
        <translation>Mostrar letras e números</translation>
    </message>
    <message>
        <source>Reveals normal typing</source>
        <translation>Revela a digitação normal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Bottom-left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom-center</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>Bottom-right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Fade duration</source>
        <translation>Duração do esmaecimento</translation>
    </message>
    <message>
        <source>Mute in password fields</source>
        <translation>Silenciar em campos de senha</translation>
    </message>
    <message>
        <source>Detected via OS focus hints</source>
        <translation>Detectado por dicas de foco do sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>PNG and JPEG are enabled first</source>
        <translation>PNG e JPEG são habilitados primeiro</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Screenshots and recordings are saved here.</source>
        <translation>Capturas e gravações são salvas aqui.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Include annotations</source>
        <translation>Incluir anotações</translation>
    </message>
    <message>
        <source>Composite Quorvel markup into captures</source>
        <translation>Incluir as marcações do Quorvel nas capturas</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Place each screenshot on the system clipboard</source>
        <translation>Colocar cada captura na área de transferência</translation>
    </message>
    <message>
        <source>Shutter sound</source>
        <translation>Som do obturador</translation>
    </message>
    <message>
        <source>Optional audio cue</source>
        <translation>Aviso sonoro opcional</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>MP4, H.264 — fixed.</source>
        <translation>MP4, H.264 — fixo.</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Fixed at 30 fps</source>
        <translation>Fixo em 30 fps</translation>
    </message>
    <message>
        <source>Open folder after recording</source>
        <translation>Abrir a pasta após gravar</translation>
    </message>
    <message>
        <source>Opens save folder when recording stops</source>
        <translation>Abre a pasta de salvamento ao parar a gravação</translation>
    </message>
    <message>
        <source>Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).</source>
        <translation>Wayland: atalhos globais exigem xdg-desktop-portal com a interface GlobalShortcuts (≥ 1.9).</translation>
    </message>
    <message>
        <source>Tip: function keys (F2–F6) avoid conflicts with most apps.</source>
        <translation>Dica: teclas de função (F2–F6) evitam conflitos com a maioria dos apps.</translation>
    </message>
    <message>
        <source>Toggle overlay</source>
        <translation>Alternar sobreposição</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Abrir preferências</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Modo cursor</translation>
    </message>
    <message>
        <source>Activate spotlight</source>
        <translation>Ativar holofote</translation>
    </message>
    <message>
        <source>Pen tool</source>
        <translation>Ferramenta caneta</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Ferramenta seta</translation>
    </message>
    <message>
        <source>Rect tool</source>
        <translation>Ferramenta retângulo</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Ferramenta elipse</translation>
    </message>
    <message>
        <source>Highlight tool</source>
        <translation>Ferramenta marca-texto</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Sair do desenho</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturar tela</translation>
    </message>
    <message>
        <source>Capture region</source>
        <translation>Capturar região</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Spotlight on active display only</source>
        <translation>Holofote só na tela ativa</translation>
    </message>
    <message>
        <source>Only the display with cursor receives the dark mask</source>
        <translation>Só a tela com o cursor recebe a máscara escura</translation>
    </message>
    <message>
        <source>Mirror annotations</source>
        <translation>Espelhar anotações</translation>
    </message>
    <message>
        <source>Strokes appear on all enabled displays</source>
        <translation>Os traços aparecem em todas as telas ativas</translation>
    </message>
    <message>
        <source>Portal Access</source>
        <translation>Acesso ao portal</translation>
    </message>
    <message>
        <source>xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.</source>
        <translation>Para todas as funções no Wayland é necessário o xdg-desktop-portal ≥ 1.9 com as interfaces GlobalShortcuts e InputCapture.</translation>
    </message>
    <message>
        <source>Global shortcuts</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland</source>
        <translation>xdg-desktop-portal.GlobalShortcuts — necessário para atalhos no Wayland</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Portal required</source>
        <translation>Requer portal</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Captura de entrada</translation>
    </message>
    <message>
        <source>xdg-desktop-portal.InputCapture — required for keystroke display on Wayland</source>
        <translation>xdg-desktop-portal.InputCapture — necessário para exibir teclas no Wayland</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Overlay click-through</source>
        <translation>Cliques através da sobreposição</translation>
    </message>
    <message>
        <source>Supported via Qt window flags and XCB SHAPE extension</source>
        <translation>Suportado por flags de janela do Qt e pela extensão XCB SHAPE</translation>
    </message>
    <message>
        <source>Edit hotkey</source>
        <translation>Editar atalho</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pressione o atalho</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>SettingsWindowMac</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Holofote</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Click Effects</source>
        <translation>Efeitos de clique</translation>
    </message>
    <message>
        <source>Keystrokes</source>
        <translation>Teclas pressionadas</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Não atribuído</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedida</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessária</translation>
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
        <translation>Ajustes do Quorvel</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Escala da interface</translation>
    </message>
    <message>
        <source>Scale Quorvel controls without changing annotation coordinates.</source>
        <translation>Ajusta a escala dos controles do Quorvel sem alterar as coordenadas das anotações.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Current localization</source>
        <translation>Localização atual</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmar antes de sair</translation>
    </message>
    <message>
        <source>Clear annotations when paused</source>
        <translation>Limpar anotações ao pausar</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Escurecimento</translation>
    </message>
    <message>
        <source>Edge blur</source>
        <translation>Desfoque da borda</translation>
    </message>
    <message>
        <source>Smooth tracking</source>
        <translation>Acompanhamento suave</translation>
    </message>
    <message>
        <source>Hide while typing</source>
        <translation>Ocultar ao digitar</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Ferramenta padrão</translation>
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
        <source>Rect</source>
        <translation>Ret.</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Stroke smoothing</source>
        <translation>Suavização do traço</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Cor padrão</translation>
    </message>
    <message>
        <source>Show toolbar while drawing</source>
        <translation>Mostrar a barra ao desenhar</translation>
    </message>
    <message>
        <source>Undo and redo</source>
        <translation>Desfazer e refazer</translation>
    </message>
    <message>
        <source>Show click ripple</source>
        <translation>Mostrar onda de clique</translation>
    </message>
    <message>
        <source>Ripple size</source>
        <translation>Tamanho da onda</translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation>Duração da onda</translation>
    </message>
    <message>
        <source>Show during recording</source>
        <translation>Mostrar durante a gravação</translation>
    </message>
    <message>
        <source>Enable keystroke HUD</source>
        <translation>Ativar exibição de teclas</translation>
    </message>
    <message>
        <source>Modifier keys</source>
        <translation>Teclas modificadoras</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Teclas de função</translation>
    </message>
    <message>
        <source>Navigation keys</source>
        <translation>Teclas de navegação</translation>
    </message>
    <message>
        <source>Alpha numeric keys</source>
        <translation>Teclas alfanuméricas</translation>
    </message>
    <message>
        <source>Password fields privacy</source>
        <translation>Privacidade em campos de senha</translation>
    </message>
    <message>
        <source>Fade delay</source>
        <translation>Atraso para desaparecer</translation>
    </message>
    <message>
        <source>macOS requires explicit permission for screen capture, global control, and optional keystroke display.</source>
        <translation>O macOS exige permissão explícita para captura de tela, controle global e exibição opcional de teclas.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de Tela</translation>
    </message>
    <message>
        <source>Required for capture, recording, and reliable overlay behavior across apps.</source>
        <translation>Necessária para capturas, gravações e um comportamento confiável da sobreposição em todos os apps.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Required for global shortcuts, toolbar control, and click visualization.</source>
        <translation>Necessária para atalhos globais, controle da barra de ferramentas e visualização de cliques.</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Monitoramento de Entrada</translation>
    </message>
    <message>
        <source>Optional. Required only when keystroke display is enabled.</source>
        <translation>Opcional. Necessária apenas quando a exibição de teclas está ativada.</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>Atualizar status</translation>
    </message>
    <message>
        <source>Use after changing permissions in System Settings.</source>
        <translation>Use depois de alterar permissões nos Ajustes do Sistema.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if macOS still reports the permission as missing.</source>
        <translation>Depois de conceder Gravação de Tela ou Monitoramento de Entrada, encerre e reabra o Quorvel se o macOS ainda informar que a permissão está faltando.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Cursor mode</source>
        <translation>Modo cursor</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Clear annotations</source>
        <translation>Limpar anotações</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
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
        <translation>Trocar ferramenta</translation>
    </message>
    <message>
        <source>Spotlight mode</source>
        <translation>Modo holofote</translation>
    </message>
    <message>
        <source>Exit drawing</source>
        <translation>Sair do desenho</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Pause overlay</source>
        <translation>Pausar a sobreposição</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
    <message>
        <source>Quit with %1, the system tray menu, or long-press the pause button in the toolbar.</source>
        <translation>Saia com %1, pelo menu da bandeja do sistema ou pressionando e segurando o botão de pausa na barra de ferramentas.</translation>
    </message>
    <message>
        <source>the quit shortcut</source>
        <translation>o atalho de saída</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>press</source>
        <translation>pressione</translation>
    </message>
    <message>
        <source>tap to toggle · hold to peek</source>
        <translation>toque para alternar · segure para espiar</translation>
    </message>
</context>
</TS>
