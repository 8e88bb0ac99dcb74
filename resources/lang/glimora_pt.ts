<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduza a etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> h</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> min</translation>
    </message>
    <message>
        <source> second</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza o nome</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Equilíbrio dos órgãos</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Desequilíbrio dos órgãos, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Equilíbrio esquerdo</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Equilíbrio direito</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Número de órgãos em desequilíbrio à esquerda</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Número de órgãos em desequilíbrio à direita</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Potência do número de órgãos em desequilíbrio</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Predominância energética à esquerda</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Predominância energética à direita</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Número de órgãos em desequilíbrio, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Energia média de desequilíbrio,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessivo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Reduzida</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Elevada</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Predominância alta da mão esquerda</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Predominância média da mão esquerda</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Predominância média da mão direita</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Predominância alta da mão direita</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Média</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Reduzido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Elevado</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Não é possível escrever o ficheiro de definições %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>o texto escrito ficou incompleto; o disco pode estar cheio</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Mostrar informações de depuração</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Documento de sessão a abrir</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>Não é possível escrever na pasta de dados %1. As definições, o registo, as caches e o início de sessão memorizado não são guardados; o programa continua sem eles.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>As suas alterações aplicam-se até o programa terminar. Serão guardadas na próxima alteração ou ao fechar o programa, assim que for possível escrever o ficheiro.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detalhes da vista energética</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Passe o rato sobre cada imagem da vista energética para selecionar o órgão ou sistema a visualizar.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Mostrar vista equilibrada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Passe o rato sobre cada chakra para ver a descrição</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Antes - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Depois - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar campo energético</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Comparar chakras</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Todos os sistemas</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostrar de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Escreva para procurar um parâmetro...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Executar tudo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Não foi possível ler o documento de sessão %1; foi excluído.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>A saída foi cortada após %1 linhas.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>O documento foi modificado.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Não foi possível abrir &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Não foi possível escrever no ficheiro &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Script interrompido: foi executado durante mais de %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Script interrompido.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exceção não capturada na linha %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultados de %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erro ao calcular os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>A câmara não respondeu a tempo. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posição incorreta do cilindro de titânio.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Não é possível calibrar o dispositivo.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A calibração falhou. Verifique a ligação do cabo de calibração e tente novamente. Se o problema persistir, contacte o seu representante local.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Não é possível escrever a medição de calibração %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Definições de captura</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posição da elipse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar setores</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Repor posição da elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruído interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espetro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espetro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeis:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raio da área de análise</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obter imagem</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispositivo não ligado</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Nenhuma</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Ficheiros PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista de fichas</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escreva para procurar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adicionar ficha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrar por etiqueta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Colar medição</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sem etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vazia</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar etiquetas...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Eliminar o utilizador &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Número do chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nome do chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nome do centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projeção no plano físico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Sentido regido</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspetos psicológicos</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspetos físicos</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestações funcionais</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efeito do trabalho com o chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Cor alternativa</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Muladhara</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extremidade da coluna entre o ânus e os genitais, zona do períneo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>força vital, poder, vigor</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia da Terra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfato</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>segurança, prudência, paciência</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>glândulas suprarrenais, esqueleto, coluna vertebral</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>funções motoras, resistência</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>reforço da imunidade</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>sistema reprodutor, zona pélvica</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm abaixo do umbigo, ao nível do osso púbico</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atratividade, criatividade material</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia da vida</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>paladar</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>paixão, autoestima, medo</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>aparelho digestivo, intestinos</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>poder sexual, vontade de destruição</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>crescimento espiritual</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>glândulas suprarrenais, ossos, dentes, unhas</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm acima do umbigo, plexo solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vontade, persistência, força, determinação</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralidade</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>visão</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>autoexpressão, autoafirmação</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>estômago, pâncreas, glândulas excretoras</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>coordenação dos movimentos</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>aumento da vitalidade</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>pâncreas, fígado, sistema digestivo</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centro do tórax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amor, bondade, compaixão, harmonia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amor</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>órgãos táteis</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>dever, responsabilidade, empatia</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>sistema cardiovascular, circulação sanguínea</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>amor por si próprio e pelos outros</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>controlo dos sentimentos e das emoções</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base do pescoço, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>criatividade, harmonia, serenidade, autorrealização</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>criatividade</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>audição</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>emoção, inspiração, criação</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>medula espinal, garganta, pescoço</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>respiração, suspiro e emissão de sons</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>calma, pureza, clareza</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>tiroide, pescoço, garganta, voz</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>o centro do cérebro, epífise</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sabedoria, vontade</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuição</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuição</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>razão, vontade, intelecto, lógica</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>cérebro, hipófise, hipotálamo</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>capacidade de criar visões</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>compreensão da essência das coisas</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hipófise e glândula pineal</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>topo da cabeça, vértice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>perceção cósmica, supraconsciência, unidade</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vontade, consciência, criatividade</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente coletiva</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>espiritualidade, sabedoria, iluminação</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>cérebro, glândula pineal, pele</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>pensamento abstrato e filosófico superior</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>aquisição de capacidades de supraconsciência</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hipotálamo, cérebro, hemisfério cerebral direito</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Centro do sistema nervoso %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centros do sistema nervoso autónomo (centros SNA)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; sistema reprodutor, zona pélvica, pernas, intestino grosso, rins, bexiga.&lt;br&gt;&lt;b&gt;Aspetos psicológicos:&lt;/b&gt; segurança, sobrevivência, estabilidade, paciência, necessidades materiais.&lt;br&gt;2. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; glândulas suprarrenais, ossos, dentes, unhas, intestino delgado, zona lombar.&lt;br&gt;&lt;b&gt;Aspetos psicológicos:&lt;/b&gt; paixão, autoestima, medo, sexualidade, relações com os outros.&lt;br&gt;3. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; pâncreas, fígado, sistema digestivo, estômago, vesícula biliar, baço.&lt;br&gt;&lt;b&gt;Aspetos psicológicos:&lt;/b&gt; autoexpressão, autoafirmação, vontade, poder pessoal.&lt;br&gt;4. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; sistema cardiovascular, circulação sanguínea, pulmões, timo, braços.&lt;br&gt;&lt;b&gt;Aspetos físicos:&lt;/b&gt; ritmo cardíaco, pressão arterial, respiração.&lt;br&gt;5. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; tiroide, pescoço, garganta, voz, vias respiratórias superiores.&lt;br&gt;&lt;b&gt;Aspetos psicológicos:&lt;/b&gt; emoção, inspiração, criação, comunicação.&lt;br&gt;6. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; hipófise e glândula pineal, olhos, ouvidos, nariz.&lt;br&gt;&lt;b&gt;Aspetos psicológicos:&lt;/b&gt; razão, vontade, intelecto, lógica, intuição.&lt;br&gt;7. &lt;b&gt;Órgãos e sistemas controlados:&lt;/b&gt; hipotálamo, cérebro, hemisfério cerebral direito, sistema nervoso central.&lt;br&gt;&lt;b&gt;Aspetos psicológicos:&lt;/b&gt; espiritualidade, sabedoria, integridade da personalidade.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Abordagem psicossomática. Ligação entre o estado energético dos órgãos e o estado psicológico.&lt;br&gt;O tamanho de um centro no gráfico mostra a sua energia; o equilíbrio entre as suas partes esquerda e direita mostra a uniformidade com que essa energia é gasta.&lt;br&gt;Os corredores do gráfico: cinzento ou verde - norma; amarelo - desvio médio; vermelho - desvio elevado.&lt;br&gt;O lado esquerdo reflete a vida social (extroversão), o lado direito a vida privada (introversão).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Vermelho&lt;/font&gt;&lt;br&gt;Introversão extrema: medo do futuro, insegurança.&lt;br&gt;Extroversão extrema: ganância, procura de segurança material.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Laranja&lt;/font&gt;&lt;br&gt;Introversão extrema: culpa, baixa autoestima.&lt;br&gt;Extroversão extrema: dependência do prazer e da aprovação dos outros.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Amarelo&lt;/font&gt;&lt;br&gt;Introversão extrema: insegurança, falta de vontade.&lt;br&gt;Extroversão extrema: procura de poder e controlo.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Verde&lt;/font&gt;&lt;br&gt;Introversão extrema: solidão, sentimentos fechados.&lt;br&gt;Extroversão extrema: autossacrifício, dependência das relações.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Azul-claro&lt;/font&gt;&lt;br&gt;Introversão extrema: dificuldade em expressar-se.&lt;br&gt;Extroversão extrema: loquacidade, imposição da própria opinião.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Azul&lt;/font&gt;&lt;br&gt;Introversão extrema: isolamento nas próprias ideias.&lt;br&gt;Extroversão extrema: racionalidade excessiva, desconfiança da intuição.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Introversão extrema: desapego do mundo.&lt;br&gt;Extroversão extrema: fanatismo, perda de contacto com a realidade.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Assimetria</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energia média</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informação do centro nervoso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informação do chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Em relação aos outros</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vida social</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extrovertido</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Em relação a si próprio</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emoções interiores</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertido</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Sem campo energético</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criada (duração)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Tipo de medição</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos de linhas</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Muito baixo&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Baixo&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Ótimo&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Alto&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Muito alto&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinâmicas</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinâmica</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Remover da comparação?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>A carregar... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparação %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Reserva de energia</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparação %1 - gráficos de linhas</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparação %1 - diagramas</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparação %1 - nuvem</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparar campo energético</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagrama de comparação</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilíbrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparação %1 - estatísticas</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparar parâmetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a cores</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia esquerda</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontal</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia direita</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alinhamento dos chakras</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alinhamento dos centros nervosos</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Relatório comparativo</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 não é comparado: o seu documento não foi transferido.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 não é comparado: o seu documento não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 não é comparado: não contém nenhuma série.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 não é comparado: foi medido offline e não foi analisado.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 não é comparado: não tem resultados de uma análise.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 é comparado sem: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 não contém imagens.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Para comparar sessões, escolha duas ou mais sessões do mesmo tipo numa lista de sessões e prima &quot;Comparar&quot; aí. São listadas aqui, por tipo.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Adicione pelo menos mais uma sessão deste tipo para a comparar.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não voltar a mostrar esta mensagem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Pré-visualização da impressão</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Não é possível escrever %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 não é um documento de sessão: não tem o nó &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energia E</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Fator de forma E</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Fator de forma D</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>A pasta de dados %1 está em uso pelo programa em execução como processo %2. Este arranque foi-lhe entregue.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>A pasta de dados %1 está em uso pelo programa em execução como processo %2 em %3. Apenas um programa pode trabalhar com uma pasta de dados: feche esse primeiro.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtro de data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagem não filtrada</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostrar centro da imagem</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espetro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espetro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeis:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostrar espetro filtrado</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>A ligar... Aguarde.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informação do dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruído</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obter imagem</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Ler parâmetros</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Série de leituras</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imagens</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (não ligado)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispositivo não ligado</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Nenhuma</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informação do dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>A carregar informação do dispositivo...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Erro ao carregar os dados</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data de ativação</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data da última captura</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data da última calibração</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Número total de leituras</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Número total de capturas</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventoinha ligada</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tempo limite da ventoinha</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nível de potência</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cabo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Corte esquerdo</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>A câmara não confirmou os novos parâmetros. Tente novamente.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza o nome</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Já existe uma predefinição com este nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Eliminar predefinição?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Coração (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rim</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rim (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Fígado (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostrar título</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
</context>
<context>
    <name>DocumentPicture</name>
    <message>
        <source>The picture is no PNG picture.</source>
        <translation>A imagem não é uma imagem PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>A imagem declara um tamanho de %1 x %2 píxeis, superior ao que uma imagem da câmara pode ter.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>A imagem está danificada: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Associado aos elementos</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Ligado aos seguintes órgãos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>As características do desequilíbrio podem incluir</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrar, o Ayurveda recomenda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>ar e éter (espaço)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>movimento, incluindo respiração, circulação e impulsos nervosos</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>cólon, cérebro, coxas, ossos, rim, bexiga, pâncreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>ansiedade, insónia, pele seca e problemas digestivos</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimentos quentes e nutritivos, rotina e práticas que promovam enraizamento e relaxamento</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fogo e água</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestão, metabolismo e produção de energia</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino delgado, fígado, baço, vesícula biliar, rim, coração, pâncreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilidade, inflamação, acidez e problemas de pele</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimentos refrescantes e calmantes, atenção plena e atividades que promovam um estado calmo e sereno</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terra e água</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>estrutura e lubrificação do corpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estômago, pulmões, pericárdio, triplo aquecedor, bexiga, pâncreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargia, aumento de peso, congestão e problemas respiratórios</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimentos quentes e leves, exercício regular e atividades que promovam estimulação e calor</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>O Ayurveda, um antigo sistema de medicina originário da Índia, reconhece três energias fundamentais, ou doshas: Vata, Pitta e Kapha. Cada dosha é uma combinação de dois dos cinco elementos e governa funções próprias do corpo e da mente. Cada pessoa nasce com uma proporção única dos três doshas, a constituição chamada Prakriti. Quando os doshas se afastam deste equilíbrio natural, considera-se que o desequilíbrio causa problemas de saúde.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio de energia</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informação do dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>O serviço não enviou dados válidos.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Editar documento</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Não é possível imprimir o documento.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Não é possível criar o documento PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>O relatório foi modificado.
Pretende guardá-lo como PDF antes de fechar?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Editar imagem do dedo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editar elipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Repor elipse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>A imagem foi modificada.
Pretende guardar as alterações?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editar medição offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Não é possível escrever a imagem do dedo %1. A imagem mantém-se como estava.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>As imagens dos dedos que editou ainda não foram guardadas.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Não é possível escrever o ficheiro da medição %1: %2
As imagens editadas mantêm-se: guarde-as novamente ou feche sem guardar.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Aplicar estilo</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise da leitura energética</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Ver diagrama de área ótimo</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ótima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Equilíbrio energético</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ótima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Para usar música individual, precisa do Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Mostrar vista equilibrada</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a cores</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Ver diagrama de energia ótimo</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostrar diagrama de área</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ótima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas as imagens</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Energia dos órgãos</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ótima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Níveis de energia</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Equilíbrio esquerda - direita (simpático - parassimpático)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ótima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas as imagens</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia dos órgãos</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Passe o rato para ver a descrição</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Para usar música individual, precisa do Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Como interpretar?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Não é possível escrever %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar campo energético</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama de área)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama de energia)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilíbrio %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorritmos)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia dos órgãos)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para guardar as imagens</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilíbrio dos órgãos)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Não foi possível escrever estas imagens:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Guardar música</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(música)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Ficheiros MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Criar música com base no alinhamento deste centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Criar música com base no alinhamento deste chakra</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Não foi possível escrever a música: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Conclusões)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A transferência falhou: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produtos)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Aqui pode ver a distribuição real dos setores de cada dedo clicando em qualquer dedo: aparece uma janela de contexto.&lt;br&gt;&lt;br&gt;Clique no botão da paleta (no canto superior esquerdo da janela de contexto) para ver a imagem em bruto em tons de cinzento.&lt;br&gt;Este modo usa 256 níveis, pelo que é muito mais informativo para a análise visual do que o modo a cores, com apenas 10 níveis.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Este separador destina-se à avaliação visual do brilho, para encontrar emissões anómalas.&lt;br&gt;&lt;br&gt;A luz à volta do modelo do corpo não é uma fotografia: é uma projeção dos setores das dez imagens dos dedos nas zonas do corpo que os setores representam, desenhada em cores artificiais. As vistas esquerda e direita mostram os dois lados, a vista do meio a frente.&lt;br&gt;&lt;br&gt;Procure locais onde o brilho seja muito mais estreito ou muito mais largo do que no resto do corpo, falhas no contorno e pontos brilhantes isolados. Passe o rato sobre uma parte do brilho para ver de que setor do dedo provém; clique para abrir esse dedo.&lt;br&gt;&lt;br&gt;O número no título é a energia da vista frontal em 10&lt;sup&gt;-2&lt;/sup&gt; Joules. As imagens em bruto dos dedos em tons de cinzento estão no separador &quot;Dedos&quot;.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>O programa &quot;Equilíbrio Yin – Yang&quot; trata dos 12 meridianos energéticos com base na Medicina Tradicional Chinesa (MTC).&lt;br&gt;&lt;br&gt;Cada meridiano é alimentado por setores das imagens dos dedos: os setores da mão esquerda dão o lado esquerdo do meridiano, os da mão direita o lado direito. Selecione um meridiano na lista para ver o seu trajeto no corpo, os setores dos dedos e a descrição.&lt;br&gt;&lt;br&gt;Para cada meridiano são indicados dois valores, entre parênteses a seguir ao nome e como os dois quadrados antes dele: a energia (o quadrado esquerdo), a energia média dos seus setores em 10&lt;sup&gt;-2&lt;/sup&gt; Joules, e o equilíbrio (o quadrado direito), a proximidade entre as energias dos lados esquerdo e direito, em que 100% significa iguais.&lt;br&gt;&lt;br&gt;Um meridiano que tem setores apenas numa mão não tem um segundo lado para comparar, pelo que não mostra equilíbrio e o seu quadrado direito fica vazio.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Neste separador vê os parâmetros integrais de toda a leitura. Estão disponíveis para leituras completas e leituras de stress.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – a tensão do sistema nervoso: &quot;Calmo&quot; de 0,0 a 2,0, &quot;Ótimo&quot; de 2,0 a 3,0, &quot;Aumentado&quot; de 3,0 a 4,0, &quot;Alto&quot; de 4,0 a 6,0, &quot;Muito alto&quot; de 6,0 a 8,0, &quot;Excessivo&quot; de 8,0 a 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energia&lt;/b&gt; – a reserva de energia de todo o corpo: &quot;Baixa&quot; abaixo de 20, &quot;Reduzida&quot; de 20 a 40, &quot;Ótima&quot; de 40 a 60, &quot;Elevada&quot; de 60 a 80, &quot;Alta&quot; acima de 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Equilíbrio dos órgãos&lt;/b&gt; – a uniformidade com que a energia dos órgãos pares se reparte entre os lados esquerdo e direito: &quot;Muito baixo&quot; abaixo de 40%, &quot;Baixo&quot; de 40% a 70%, &quot;Ótimo&quot; de 70% a 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Desequilíbrio dos órgãos, %&lt;/b&gt; – que lado predomina e com que intensidade; valores negativos indicam a mão esquerda, valores positivos a mão direita: &quot;Ótimo&quot; de -5 a 5, &quot;Médio&quot; de 5 a 10, &quot;Alto&quot; de 10 a 15 em qualquer dos sentidos.&lt;br&gt;&lt;br&gt;&lt;b&gt;Número de órgãos em desequilíbrio&lt;/b&gt; – quantos órgãos têm mais energia à esquerda (barra esquerda) e à direita (barra direita): &quot;Ótimo&quot; até 5, &quot;Médio&quot; de 5 a 10, &quot;Alto&quot; acima de 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energia média de desequilíbrio&lt;/b&gt; – a dimensão da diferença entre os lados, em 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Ótima&quot; até 1,5, &quot;Média&quot; de 1,5 a 2,3, &quot;Alta&quot; acima de 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>O valor de cada órgão e sistema baseia-se no parâmetro Área do brilho: a razão entre o brilho do cilindro de calibração e o do dedo.&lt;br&gt;&lt;br&gt;O círculo esquerdo mostra os setores da mão esquerda, o círculo direito os da mão direita. O anel verde é o intervalo ótimo de -1 a 1; os pontos dentro dele estão reduzidos (abaixo de -1) ou baixos (abaixo de -2), os pontos fora dele elevados (acima de 1) ou altos (acima de 2). &quot;Ver diagrama de área ótimo&quot; desenha o intervalo ótimo como referência.&lt;br&gt;&lt;br&gt;Um setor muito diferente entre o diagrama esquerdo e o direito indica um desequilíbrio desse órgão ou sistema: compare os dois lados setor a setor. As diferenças que se repetem em várias leituras importam mais do que uma isolada. Clique num setor para abrir a imagem do dedo.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>O valor de cada órgão e sistema baseia-se no parâmetro Energia (Área * Intensidade * Coeficiente de correção).&lt;br&gt;&lt;br&gt;Os valores estão em 10&lt;sup&gt;-2&lt;/sup&gt; Joules: até 2 baixa, de 2 a 4 reduzida, de 4 a 6 ótima, de 6 a 8 elevada, acima de 8 alta. A reserva de energia por baixo do diagrama indica quanta energia o corpo tem disponível.&lt;br&gt;&lt;br&gt;Tal como no diagrama de área, o círculo esquerdo é a mão esquerda e o círculo direito a mão direita; um setor muito diferente entre os dois indica um desequilíbrio desse órgão ou sistema.&lt;br&gt;&lt;br&gt;&quot;Mostrar diagrama de área&quot; sobrepõe os valores de área aos valores de energia. Os setores cuja energia está bem acima do que a área sugere são marcados a amarelo, os que estão bem abaixo a vermelho, os restantes a verde.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Lista de órgãos e sistemas que têm setores em ambas as mãos. Preste atenção às colunas destacadas e também às colunas mais altas e mais baixas, mesmo que não estejam destacadas.&lt;br&gt;Colunas esbatidas – desequilíbrio inferior a 20%, normal.&lt;br&gt;Colunas destacadas – estado de desequilíbrio, diferença de energia significativa (mais de 20%) entre as mãos esquerda e direita.&lt;br&gt;Um desequilíbrio temporário pode ocorrer em quase qualquer órgão ou sistema – pode ser uma reação normal de adaptação do organismo a processos ou influências internas ou externas.&lt;br&gt;Para a interpretação, é importante ver os resultados de várias leituras da mesma pessoa e encontrar as colunas frequente ou constantemente em desequilíbrio.&lt;br&gt;Por exemplo, se uma coluna estiver destacada apenas em 1 de 4 leituras, trata-se muito provavelmente de uma adaptação temporária. Nada de preocupante.&lt;br&gt;Um desequilíbrio superior a 40% é considerado significativo, mesmo que registado apenas uma vez. Veja o valor real do desequilíbrio no separador &quot;Energia dos órgãos&quot;.&lt;br&gt;&lt;i&gt;&lt;b&gt;Sugestão&lt;/b&gt;: encontre no máximo os 3 órgãos mais desequilibrados e concentre-se neles.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Lista completa de órgãos e sistemas com os respetivos níveis de Energia e Equilíbrio.&lt;br&gt;Os valores são os mesmos do separador &quot;Equilíbrio&quot; e dos diagramas &quot;Reserva de energia&quot;, mais os valores médios de todo o sistema.&lt;br&gt;Aqui pode avaliar não só os parâmetros Energia e Equilíbrio, mas também fazer uma análise visual do brilho e ver que setores são tidos em conta.&lt;br&gt;O quadrado esquerdo representa o valor de Energia e o quadrado direito o valor de Equilíbrio. Os valores reais são indicados entre parênteses logo a seguir ao nome do órgão ou sistema, pela mesma ordem.&lt;br&gt;No sistema digestivo, a maioria dos órgãos tem setores apenas numa mão, pelo que não tem o parâmetro Equilíbrio (uma vez que não pode ser calculado). Para estes órgãos só pode ver o parâmetro Energia.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Este gráfico depende da data de nascimento, pois os 3 biorritmos – físico, emocional e intelectual – são calculados a partir dela. Se a ficha não tiver data de nascimento, o separador Biorritmos não aparece nos resultados da leitura.&lt;br&gt;&lt;br&gt;Cada ciclo tem a sua própria duração (comprimento de onda). Pode selecionar os meses para os quais pretende ver a previsão.&lt;br&gt;&lt;br&gt;Preste atenção aos dias em que os 3 ciclos estão em baixo (hipofunção). Estes dias podem representar um período difícil para a pessoa. Peça à pessoa que tenha mais cuidado nesses dias.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Relatório energético)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Não foi possível criar a música: falta o som %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>A música foi guardada em %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>E/D</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Energia mais baixa</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Nenhum órgão ou sistema tem energia abaixo da zona ótima.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Maior desequilíbrio</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Nenhum órgão par difere mais de %1% entre os lados esquerdo e direito.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Nenhum órgão está em desequilíbrio.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Número de órgãos em desequilíbrio: %1 no lado esquerdo, %2 no lado direito.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Nenhum órgão par ou sistema difere mais de %1% entre os lados esquerdo e direito.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Esta sessão foi medida offline e não foi analisada: o serviço calcula os seus resultados quando a sessão é enviada. Até lá só são mostradas as imagens dos dedos.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Esta sessão não tem resultados de uma análise: são obtidos dos dez dedos, e %1 deles foram medidos.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Esta sessão não tem resultados de uma análise: o serviço não obteve nenhum das imagens dos seus dedos.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilíbrio Yin – Yang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Baixa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Reduzida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ótima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criada (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Últimas leituras</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Enviar...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Enviar ao utilizador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrar por data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrar por tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Cortar para colar noutra ficha</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Colar medição</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escreva para procurar...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Escreva para introduzir texto...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sem etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vazia</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar etiquetas...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminar a medição?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduza o LOGIN do utilizador %1 a quem enviar a medição.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Erro ao enviar a medição.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Login inválido.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Medição já enviada.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>A medição foi enviada.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>A nota da medição de %1 não foi guardada.
Pretende guardá-la?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Não é possível guardar a nota da medição de %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Criada (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Erro ao carregar o ficheiro de medição.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A transferência falhou: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>o documento não chegou completo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Leituras energéticas</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Do utilizador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criada (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Leituras recebidas</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Leitura completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Leitura de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Leitura de um dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Antes-Depois</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Leitura de meditação</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Valor devolvido inválido.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>A série de ambiente de %1 iniciada em %2 não foi carregada: %3 É mantida e será enviada novamente no próximo arranque.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>O tipo de sessão %1 é desconhecido.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>A série ambiental de %1 iniciada %2 foi registada com o início de sessão %3. É mantida e enviada quando %3 iniciar sessão.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opções de exportação</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selecione pelo menos um parâmetro e um setor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>A carregar imagens...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionar imagem...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecione uma imagem</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Não é possível inserir %1: não é uma imagem e, como texto, é maior que %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Bexiga</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Bexiga (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Coluna cervical</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Coluna cervical (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Cóccix</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Cóccix (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Cólon</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Cólon (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Coração (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Sistema hormonal</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Sistema hormonal (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunitário</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Sistema imunitário (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Maxilar (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rim</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rim (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Fígado (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Coluna lombar</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Coluna lombar (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Pulmões</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Pulmões (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Sistema nervoso (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Sacro (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Estômago</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Estômago (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Coluna torácica</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Coluna torácica (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Remover imagem do dedo</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Área interior</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruído interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área norm.</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área do contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nível de ruído</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Ângulo final</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Índice de contorno inicial</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Índice de contorno final</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Polegar direito</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Indicador direito</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Médio direito</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anelar direito</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Mindinho direito</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Polegar esquerdo</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Indicador esquerdo</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Médio esquerdo</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anelar esquerdo</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Mindinho esquerdo</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Polegar da mão direita</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Indicador da mão direita</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Médio da mão direita</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Anelar da mão direita</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mindinho da mão direita</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Polegar da mão esquerda</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Indicador da mão esquerda</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Médio da mão esquerda</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Anelar da mão esquerda</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mindinho da mão esquerda</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opções do relatório</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Acerca do Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilíbrio energético</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridianos Yin - Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Estado funcional dos órgãos e sistemas</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Conclusões e recomendações</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Aninhamento com mais de %1 níveis.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>O elemento de nível superior %1 é um valor, não um nó.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Número de píxeis</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Medição interrompida</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Não foi possível manter a medição interrompida de %1: %2. Permanece e será oferecida novamente no próximo arranque.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Foi encontrada uma série ambiental interrompida de %1 (iniciada %2, valores registados: %3). Mantê-la como medição offline para envio posterior ou descartá-la?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Foi encontrada uma medição interrompida de %1 (iniciada %2, dedos captados: %3). Mantê-la como medição offline para envio posterior ou descartá-la?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valor devolvido inválido</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etiquetas [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Adicionar etiquetas</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduza a etiqueta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminar a etiqueta?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>A série é mais curta do que o intervalo: nenhuma etiqueta foi adicionada.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalo de etiquetas</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Média</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Não precisa de ligação?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Trabalhar offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Eliminar a minha conta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Está a utilizar uma versão antiga do software %1. Atualize o %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>O serviço recusou o início de sessão (erro %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Não é possível inicializar a origem de dados: o endereço do serviço &quot;%1&quot; não é válido (definição %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>O início de sessão foi cancelado.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>O serviço não respondeu a tempo. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Escala manual</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Sair</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Ficheiro</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Leitura completa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Leitura de stress</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>A minha conta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Guardar informações de depuração...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Carregar medições offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vídeos gravados</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Acompanhamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Ver informações de depuração...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ajustar dispositivo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Pare a medição.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Não é possível fechar durante o carregamento.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir ficheiro...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Ficheiros %1 (*.gmd);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Guardar informações de depuração</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Ficheiros ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>A guardar informações de depuração</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Aguarde. Isto pode demorar alguns instantes.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Não é possível escrever as informações de depuração em %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Está disponível uma nova versão do %1 (&lt;b&gt;%2&lt;/b&gt;). Pretende transferi-la e instalá-la agora?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Não foi possível iniciar o programa de atualização. O %1 continua com esta versão.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>As informações de depuração foram guardadas em %1.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir tudo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Guardar em CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar seleção</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar seleção num novo ficheiro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir seleção</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Coloque etiquetas no início e no fim das áreas de influência e das áreas de fundo. O cálculo avaliará a diferença estatística entre essas áreas. Use o botão direito do rato para adicionar uma etiqueta.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir escala Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduza a etiqueta</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoativo / stress geopatogénico</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Não usar</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Abranda drasticamente, suga a energia</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Atividade baixa</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditação</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Abrandamento do metabolismo, acalmia</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Atividade normal</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sono, recuperação de energia, lazer</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Manutenção da atividade funcional normal</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Atividade alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Trabalho, atividades desportivas</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Ativação do metabolismo</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperativo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperativação, esgotamento rápido</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anómalo</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Alterações caóticas do nível de stress</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Número de pontos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Desvio S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Teste t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Teste U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nível de atividade do ambiente</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unid. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo de ambiente</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Utilização</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influência na pessoa</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir tudo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Guardar em CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar seleção</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar seleção num novo ficheiro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir seleção</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Desvio de área</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Área média</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>O nível de psicodinâmica</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinâmicas</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predomínio dos processos de excitação</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predomínio dos processos de inibição</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Psicodinâmica estável. O sistema nervoso é forte: o estado é harmonioso e estável, e muito provavelmente a pessoa está satisfeita com a vida.&lt;br&gt;- A atenção está focada numa tarefa e num objetivo.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Psicodinâmica móvel. A pessoa está ocupada com várias tarefas ao mesmo tempo que consomem energia, com demasiadas tarefas, ou com poucas tarefas importantes que puxam a atenção em direções diferentes.&lt;br&gt;- A fadiga mental ou física também pode impedir a pessoa de se concentrar durante muito tempo.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Psicodinâmica instável. A labilidade é elevada e o sistema nervoso é fraco: a pessoa está muito nervosa, os objetivos e pensamentos saltam de um para outro.&lt;br&gt;- A ansiedade é elevada; é possível desconcentração ou pânico.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>O nível de autorrealização do indivíduo.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Estabilidade da autoperceção social, conforto do ambiente social.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controlo situacional.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilidade emocional.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilidade para comunicar.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilíbrio consciente-subconsciente.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>O nível de concentração intelectual.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Uma pessoa confiante, com um objetivo definido.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Uma necessidade de se mostrar ou de se provar a demasiadas pessoas ou em demasiadas coisas.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Muito inseguro: preocupado com a forma como os outros veem a pessoa, ou em pânico com mudanças na vida.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Descontraído e confiante; confortável no ambiente, com um objetivo definido.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Várias tarefas igualmente essenciais alteram constantemente os planos da pessoa.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stress por perda do sentimento de segurança ou por mudanças globais na vida.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Em paz: não é necessário nenhum controlo, ou apenas o controlo de uma situação definida.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Demasiadas mudanças ao mesmo tempo, ou acontecimentos aleatórios pesam muito.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Pânico por um medo irracional ou por acontecimentos adversos fora de controlo.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Satisfeito com o contacto emocional; a atenção está em pessoas definidas.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Um temperamento dinâmico, ou vários objetos de emoção ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Stress intenso, pânico ou um estado psicoemocional instável.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonioso: sem necessidade de comunicar, mas também sem relutância.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Um conflito entre a necessidade de comunicar e não estar preparado para isso.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Um forte conflito entre a necessidade de comunicar e não estar preparado para isso, até ao pânico.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmonia e calma; nenhuma decisão que exija intuição.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Ansiedade por um perigo que se pressente mas não se consegue localizar, ou por demasiadas coisas perturbadoras.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Propenso a ataques de pânico; um estado instável e ansioso.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Cheio de força; as tarefas intelectuais ou não existem ou estão claramente definidas.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Uma natureza dinâmica, ou várias tarefas intelectuais igualmente importantes.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Desconcentração e distração causadas por stress, doença ou substâncias.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Deprimido, ou tão cansado que a opinião dos outros já não importa.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Esgotado: já não há forças para melhorar o conforto ou as relações.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Esgotado: o controlo situacional não é possível.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Cansado, talvez deprimido; as emoções não são demonstradas.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Muito cansado e sem disponibilidade para comunicar.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Um medo irracional de um objeto definido, ou fixação numa decisão tomada sem dados.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Muito cansado e incapaz de trabalho intelectual.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Uma necessidade de provar algo a si próprio ou às pessoas próximas.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Uma necessidade de conforto para si e para os entes queridos, de solidão ou de contacto físico.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Uma necessidade de gerir e controlar dentro da família.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Os sentimentos dirigem-se a pessoas próximas definidas.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Uma necessidade de comunicar apenas com pessoas próximas ou sobre um assunto definido.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Antecipar acontecimentos ou decidir em incerteza em assuntos pessoais; sentir intuitivamente uma pessoa próxima.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Concentração intelectual para fins pessoais.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Uma necessidade de se mostrar como especialista ou líder na sociedade.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Uma necessidade de um ambiente exterior ativo e amigável, ou de uma mudança de ambiente.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Uma necessidade de gerir e controlar na sociedade.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Trabalho ou objetivo de vida dedicado ao cuidado e ao amor pelas pessoas.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Uma necessidade de comunicar com a sociedade.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Antecipar acontecimentos ou decidir em incerteza no trabalho ou na sociedade.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Concentração intelectual para fins profissionais ou socialmente relevantes.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hiperatividade e forte excitação emocional.&lt;br&gt;- Neste momento não é possível um trabalho monótono e concentrado.&lt;br&gt;- É necessária atividade física intensa para acalmar.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Começa a agir com facilidade e rapidez e é adequado para tarefas ativas.&lt;br&gt;- O trabalho intelectual concentrado exige um ambiente calmo.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Um estado fortemente inibido: meditação ou concentração profunda, ou fadiga intensa.&lt;br&gt;- Neste momento não é possível um trabalho rápido e ativo.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Inclinado para trabalho sedentário, concentrado e diligente.&lt;br&gt;- Trabalha melhor em silêncio e com poucas pessoas por perto.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Um estado equilibrado.&lt;br&gt;- Lida com qualquer tarefa conhecida, ativa ou que exija concentração.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Os dados de calibração não existem ou estão desatualizados. Proceda à calibração.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aguarde. Avaliação em segundo plano.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Leitura completa</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventoinha</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Limpeza automática</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipse para cima</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Leitura de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Leitura de um dedo</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selecione o dedo a ler</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o dedo na lente do dispositivo e prima a barra de espaços ou clique em &lt;b&gt;Ler&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série de leituras</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informação do dispositivo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insira o cilindro metálico na janela da lente do dispositivo e clique em &lt;b&gt;Iniciar&lt;/b&gt;. Antes da calibração, limpe as superfícies de vidro com um pano seco.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Não foi possível encontrar o seu dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Ligue agora o dispositivo ao computador.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>A calibração falhou!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verifique a posição do cilindro metálico e as duas extremidades de contacto do cabo de calibração e tente novamente. Se esta mensagem voltar a aparecer, contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire o cilindro metálico, areje a zona à volta do elétrodo de vidro e volte a colocar o cilindro metálico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>O ciclo seguinte começa dentro de %n segundo</numerusform>
            <numerusform>O ciclo seguinte começa dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>A preparar os resultados</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Aguarde. Isto pode demorar alguns instantes.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>A recalcular os dedos</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Novo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o objeto na lente do dispositivo e prima a barra de espaços ou clique em &lt;b&gt;Ler&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>O cálculo e a visualização não estão disponíveis no modo offline. Faça a leitura Corvane offline e inicie sessão no software %1 para ver os resultados.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selecione a pasta que contém as imagens dos dedos</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Leitura concluída. Clique em &lt;b&gt;Analisar&lt;/b&gt; para enviar.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Aguarde %1 segundos...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o &lt;b&gt;%1&lt;/b&gt; na lente do dispositivo e prima a barra de espaços ou clique em &lt;b&gt;Ler&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erro ao calcular os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Parar a medição?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduza a etiqueta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Alterar o dedo atual e recalcular?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Remover a imagem do dedo?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventoinha (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibração concluída.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>O emulador da câmara não pode ser calibrado: o seu brilho não acompanha a potência. Uma execução apenas verifica as suas imagens com os valores de calibração que o serviço lhe fornece.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Os dedos captados nesta medição ainda não foram guardados.
Pretende analisar a medição antes de sair?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>A medição ainda não está completa, por isso não pode ser analisada: os dedos captados até agora perdem-se ao sair.
Descartá-los e sair da medição?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>A série ainda está a ser registada e ainda não foi guardada.
Pretende pará-la e guardar o que registou?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>A série ainda está a captar imagens, que ainda não foram guardadas.
Pretende pará-la e manter as imagens captadas até agora?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Os dedos captados nesta medição ainda não foram guardados.
Pretende manter a medição para a carregar mais tarde antes de sair?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>A medição ainda não está completa e os dedos captados até agora não foram guardados.
Pretende mantê-los como medição offline para carregar mais tarde?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>A série parou antes de registar qualquer coisa, por isso nada foi guardado.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>A série ainda não registou nada, por isso não há nada para guardar.
Deseja pará-la e sair?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>A série terminou, por isso a etiqueta não foi adicionada.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analisar (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Imagens captadas: %1 das %n de que a análise precisa.</numerusform>
            <numerusform>Imagens captadas: %1 das %n de que a análise precisa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nova medição</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduza o nome da pessoa ou do ambiente:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduza o nome, a data de nascimento e o sexo de um utilizador existente exatamente como constam da sua conta. Se preencher os campos de &quot;Trabalhar offline&quot; para um novo utilizador, será criado automaticamente um novo perfil no próximo início de sessão.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Comece a escrever...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Escolha o tipo de leitura:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Leitura completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Leitura de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Leitura de um dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importar antigas</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informação adicional</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza o nome</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>A leitura foi guardada. Para ver os resultados, inicie sessão no software e clique em &lt;b&gt;Carregar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Pare a medição.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas as imagens</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para guardar as imagens</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(estatísticas)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin do Coração</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dos Pulmões</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin do Fígado</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin do Baço</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dos Rins</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin do Pericárdio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang do Intestino delgado</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang do Intestino grosso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang da Vesícula biliar</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang do Estômago</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang do Triplo aquecedor</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang da Bexiga</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Coração (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rim</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rim (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Fígado (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Pulmões</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Pulmões (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>Sistema urinário</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>Elemento: Fogo&lt;br /&gt;Controlo:&lt;br /&gt;- Sistema cardiovascular&lt;br /&gt;- Córtex cerebral&lt;br /&gt;- Hipotálamo e hipófise&lt;br /&gt;- Órgãos vegetativos&lt;br /&gt;- Transpiração, perceção dos cheiros&lt;br /&gt;- Máx. – 11-13 h; mín. – 23-1 h&lt;!-- sep --&gt;Rege a circulação sanguínea, os vasos e a mente. Os desequilíbrios manifestam-se por palpitações, sono agitado, ansiedade e excitabilidade. Em equilíbrio, dá alegria, clareza de pensamento e calma.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Elemento: Metal&lt;br /&gt;Controlo:&lt;br /&gt;- Sistema respiratório&lt;br /&gt;- Pele e pelos&lt;br /&gt;- Nariz e garganta&lt;br /&gt;- Máx. – 3-5 h; mín. – 15-17 h&lt;!-- sep --&gt;Desequilíbrios físicos: tosse, falta de ar, constipações frequentes, pele seca. Desequilíbrios emocionais: tristeza, luto, isolamento. Em equilíbrio: respiração profunda, abertura e capacidade de deixar ir.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Elemento: Madeira&lt;br /&gt;Controlo:&lt;br /&gt;- Fígado e produção de bílis&lt;br /&gt;- Músculos e tendões&lt;br /&gt;- Olhos e visão&lt;br /&gt;- Máx. – 1-3 h; mín. – 13-15 h&lt;!-- sep --&gt;Desequilíbrios físicos: tensão muscular, dores de cabeça, problemas de digestão e de visão. Desequilíbrios emocionais: raiva, irritabilidade, frustração. Em equilíbrio: flexibilidade, planeamento e determinação.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Elemento: Terra&lt;br /&gt;Controlo:&lt;br /&gt;- Baço e pâncreas&lt;br /&gt;- Digestão e assimilação&lt;br /&gt;- Tecido conjuntivo&lt;br /&gt;- Máx. – 9-11 h; mín. – 21-23 h&lt;!-- sep --&gt;Desequilíbrios físicos: digestão fraca, fadiga, peso, inchaço. Desequilíbrios emocionais: preocupação, pensamento excessivo. Em equilíbrio: estabilidade, concentração e cuidado.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Elemento: Água&lt;br /&gt;Controlo:&lt;br /&gt;- Rins e sistema urinário&lt;br /&gt;- Ossos, dentes e audição&lt;br /&gt;- Sistema reprodutor&lt;br /&gt;- Máx. – 17-19 h; mín. – 5-7 h&lt;!-- sep --&gt;Desequilíbrios físicos: dor lombar, extremidades frias, cansaço, problemas de audição. Desequilíbrios emocionais: medo, insegurança. Em equilíbrio: resistência, vontade e vitalidade.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Elemento: Fogo&lt;br /&gt;Controlo:&lt;br /&gt;- Proteção do coração&lt;br /&gt;- Circulação e função sexual&lt;br /&gt;- Relações emocionais&lt;br /&gt;- Máx. – 19-21 h; mín. – 7-9 h&lt;!-- sep --&gt;Desequilíbrios físicos: aperto no peito, perturbações da circulação. Desequilíbrios emocionais: vulnerabilidade, dificuldade nas relações. Em equilíbrio: afeto, abertura e confiança.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Elemento: Fogo&lt;br /&gt;Controlo:&lt;br /&gt;- Intestino delgado&lt;br /&gt;- Separação do puro e do impuro&lt;br /&gt;- Ombros e pescoço&lt;br /&gt;- Máx. – 13-15 h; mín. – 1-3 h&lt;!-- sep --&gt;Desequilíbrios físicos: distensão abdominal, má absorção, dores nos ombros e no pescoço. Desequilíbrios emocionais: confusão, indecisão. Em equilíbrio: juízo claro e discernimento.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Elemento: Metal&lt;br /&gt;Controlo:&lt;br /&gt;- Intestino grosso&lt;br /&gt;- Eliminação&lt;br /&gt;- Pele, nariz e dentes&lt;br /&gt;- Máx. – 5-7 h; mín. – 17-19 h&lt;!-- sep --&gt;Desequilíbrios físicos: obstipação ou diarreia, problemas de pele, problemas nos seios nasais. Desequilíbrios emocionais: apego, teimosia. Em equilíbrio: desapego e renovação.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Elemento: Madeira&lt;br /&gt;Controlo:&lt;br /&gt;- Vesícula biliar e bílis&lt;br /&gt;- Lados do corpo e articulações&lt;br /&gt;- Sono&lt;br /&gt;- Máx. – 23-1 h; mín. – 11-13 h&lt;!-- sep --&gt;Desequilíbrios físicos: digestão das gorduras, dores de cabeça nas têmporas, rigidez articular. Desequilíbrios emocionais: indecisão, ressentimento. Em equilíbrio: coragem e bom discernimento.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Elemento: Terra&lt;br /&gt;Controlo:&lt;br /&gt;- Estômago&lt;br /&gt;- Apetite e digestão&lt;br /&gt;- Parte da frente do corpo&lt;br /&gt;- Máx. – 7-9 h; mín. – 19-21 h&lt;!-- sep --&gt;Desequilíbrios físicos: azia, náuseas, alterações do apetite. Desequilíbrios emocionais: ansiedade, insatisfação. Em equilíbrio: estabilidade interior e contentamento.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Elemento: Fogo&lt;br /&gt;Controlo:&lt;br /&gt;- Temperatura corporal&lt;br /&gt;- Metabolismo da água&lt;br /&gt;- Equilíbrio endócrino&lt;br /&gt;- Máx. – 21-23 h; mín. – 9-11 h&lt;!-- sep --&gt;Desequilíbrios físicos: arrepios ou calor, inchaço, perturbações hormonais. Desequilíbrios emocionais: sobrecarga, falta de harmonia. Em equilíbrio: adaptabilidade e harmonia interior.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Elemento: Água&lt;br /&gt;Controlo:&lt;br /&gt;- Bexiga&lt;br /&gt;- Costas e coluna vertebral&lt;br /&gt;- Sistema nervoso autónomo&lt;br /&gt;- Máx. – 15-17 h&lt;!-- sep --&gt;Desequilíbrios físicos: dores nas costas, micção frequente, tensão ao longo da coluna. Desequilíbrios emocionais: inquietação, ciúme. Em equilíbrio: perseverança e calma.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Mostrar números de página</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posição vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posição horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 polegadas)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 polegadas</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecione uma imagem</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise da leitura energética</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(análise da leitura energética)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Selecione pelo menos uma opção</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Não é possível abrir a imagem %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>A imagem declara %1 x %2 pixels, mais do que os %3 milhões de pixels que uma imagem pode ter.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>A imagem está danificada ou incompleta.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Geral&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome do ficheiro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Criada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informação do utilizador&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data de nascimento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adicionar uma nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza o nome</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Distribuição da energia</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Centros energéticos</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Lista vazia</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>Espaço livre em disco insuficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 precisa de mais espaço livre. Liberte espaço em disco eliminando ficheiros antigos ou desnecessários.

Espaço livre %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Repor predefinições</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mais...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo ligado</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desligado</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>A ligar ao anfitrião</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Ligação remota estabelecida</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Ligação remota fechada</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erro de ligação: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>A definir parâmetros de processamento da imagem...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>A ler bytes... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>A escrever bytes... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Não foi possível contactar o serviço de retransmissão em %1 (%2). Verifique a ligação à Internet e se nenhuma firewall ou proxy bloqueia %3; seguir-se-ão novas tentativas.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>a ligação foi fechada</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Não é possível criar o documento PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Não é possível criar as imagens das páginas.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>pv_report.html</source>
        <translation>pv_report.html</translation>
    </message>
    <message>
        <source>pv_energy_full.html</source>
        <translation>pv_energy_full.html</translation>
    </message>
    <message>
        <source>pv_compare.html</source>
        <translation>pv_compare.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Image width</source>
        <translation>Largura da imagem</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altura da imagem</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Redimensionar imagem</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Não é possível escrever %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro CSV.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>A cada segundo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>A cada %1 segundos</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Não é possível criar a medição no servidor; contacte o administrador.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>O servidor recusou criar a medição (erro %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erro de ligação ao servidor.
Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>O servidor não aceitou a imagem do dedo (erro %1). Volte a ler o dedo.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Não é possível guardar a imagem do dedo na pasta de cache.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Não é possível criar o diário da série %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Gravação de vídeo interrompida: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Não é possível iniciar a gravação de vídeo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Não é possível concluir o vídeo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Não é possível escrever a medição em %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Não é possível escrever a imagem do dedo %1: %2. O dedo não foi registado; volte a lê-lo quando houver espaço no disco.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Não é possível escrever o diário da série %1: %2. A série não foi iniciada.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Não é possível escrever o diário da série %1: %2. A série foi parada; as linhas registadas antes são mantidas.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Não é possível escrever a medição em %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>A série não foi carregada: %1 É mantida nas medições offline para ser carregada mais tarde.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Não foi possível analisar a imagem da câmara, pelo que nada foi capturado. Verifique a ligação da câmara e digitalize novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Não é possível escrever o registo da medição %1. A medição não foi iniciada.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>A pasta %1 não contém imagens que esta sessão possa importar.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Também não foi possível corrigir o registo da medição: após uma falha, a medição oferecida poderá ser diferente desta.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Não é possível escrever o registo da medição %1. O dedo não foi registado; volte a lê-lo quando houver espaço no disco.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Também não foi possível corrigir o registo da medição %1, por isso nada mais é escrito nele e nenhum dedo é captado até que possa ser escrito de novo. Guarde a medição para manter os dedos captados.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selecione na lista:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo selecionado:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>O dispositivo não está ligado neste momento.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selecione um dispositivo adequado</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>É aberto o primeiro dispositivo que esta ligação encontrar.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Qualquer dispositivo</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduza o nome da pasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selecione uma pasta válida</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>O ficheiro foi modificado.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Não foi possível guardar a sessão; a janela permanece aberta.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Cortar a seleção?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>O servidor recusou a medição (código %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro de ligação ao servidor. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Login ou palavra-passe inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Palavra-passe incorreta, tente novamente.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a ligação à Internet.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Ícones grandes na barra de ferramentas</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a cores</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista simples</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos de linhas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parâmetros dos gráficos</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduação</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar pontos</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Cor das etiquetas</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Cor de seleção</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partilhar imagem</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Erro ao partilhar.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Mensagem enviada.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Introduza o endereço de e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Introduza o endereço de e-mail do destinatário.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Endereço de e-mail inválido.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>não é possível mostrar a sessão</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Selecionar tipo de letra</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Esta pessoa também tem sessões fora deste intervalo: a primeira em %1, a última em %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Sessões antes deste intervalo: %n, em %1.</numerusform>
            <numerusform>Sessões antes deste intervalo: %n, em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Sessões antes deste intervalo: %n, de %1 a %2.</numerusform>
            <numerusform>Sessões antes deste intervalo: %n, de %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Sessões depois deste intervalo: %n, em %1.</numerusform>
            <numerusform>Sessões depois deste intervalo: %n, em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Sessões depois deste intervalo: %n, de %1 a %2.</numerusform>
            <numerusform>Sessões depois deste intervalo: %n, de %1 a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ajustar dispositivo</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Erro ao carregar o ficheiro %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Não carregado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Carregado</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>A carregar...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Medições offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Os dados da medição estavam incorretos e não podem ser calculados.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminar a medição?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Erro ao guardar o ficheiro %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Não é possível escrever a imagem do dedo %1. A medição mantém-se como estava.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Nenhuma medição aguardava carregamento.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 de %2 medições carregadas.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Leitura completa</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Leitura de stress</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Modo de tensão</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportar fotogramas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Aguarde enquanto os fotogramas são exportados</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Número total de ficheiros: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espaço livre: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selecione uma pasta para guardar o vídeo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erro ao exportar fotogramas do ficheiro &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Os fotogramas foram guardados na pasta %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Selecione uma pasta para guardar os fotogramas</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Ficheiros %1 (*.gmd);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Não é possível escrever %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ver dedo</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar setores</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruído interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espetro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espetro:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Posição do histograma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeis:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia de descarga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nível de potência</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinha</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informação do dispositivo</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Ângulo (graus)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Todos os setores</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interior</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno exterior</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Largura do brilho</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Guardar imagem do dedo</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Não é possível escrever %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro CSV.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Área&lt;/b&gt; - quantidade de quanta de luz gerados pelo objeto em unidades informáticas (píxeis).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Área (C)&lt;/b&gt; - razão entre a área do brilho do ORA-grama e a área do brilho do cilindro de calibração (para o setor ou a imagem inteira).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Área normalizada &lt;/b&gt;- razão entre a área do ORA-grama e a área da oval interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensidade&lt;/b&gt; - energia média da emissão de luz em unidades informáticas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Ruído interior&lt;/b&gt; - quantidade de luz no contorno interior do ORA-grama, característica da atividade do organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; - energia da luz em 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt; - energia corrigida para a dimensão angular dos setores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (coeficiente de entropia)&lt;/b&gt; - razão entre o contorno exterior e o contorno interior do ORA-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC (coeficiente de forma)&lt;/b&gt; - é calculado pela fórmula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, em que L é o comprimento do contorno exterior do ORA-grama e S é a área do ORA-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normas dos parâmetros calculados para o setor ou a imagem inteira.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Elevado</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Ver registos</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escreva para procurar...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Procurar para a frente</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Procurar para trás</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensível a maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nível de preto [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ganho [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia de descarga [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequência, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nível de potência [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Adicionar pessoa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editar pessoa</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza o nome</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminar a etiqueta?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation>×10&lt;sup&gt;-2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>×10ˉ²</source>
        <translation>×10ˉ²</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joules</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Nenhum navegador conseguiu abrir a página. Abra este endereço manualmente:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>A data de nascimento %1 é posterior a hoje.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Nenhum leitor de vídeo conseguiu abrir o vídeo. Abra este ficheiro manualmente:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza o nome</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verifique se ambos os dedos estão posicionados corretamente - os tamanhos das imagens são demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verifique se %1 e %2 estão pressionados com a mesma força e na posição correta - os tamanhos das imagens são demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos da mão %1 no elétrodo. O tamanho da elipse inscrita do polegar não deve ser menor do que o dos outros dedos.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos indicador, médio e anelar da mão %1 no elétrodo. Os tamanhos da elipse inscrita devem ser quase iguais.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos da mão %1 no elétrodo. O tamanho da elipse inscrita do mindinho não deve ser maior do que o dos outros dedos.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Verifique a posição vertical da linha azul do(s) dedo(s) da mão %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>esquerda e direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
</context>
</TS>
