<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> hora</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuto</translation>
    </message>
    <message>
        <source> second</source>
        <translation> segundo</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Equilibrio de los órganos</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Desequilibrio de los órganos, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Equilibrio izquierdo</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Equilibrio derecho</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Número de órganos en desequilibrio a la izquierda</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Número de órganos en desequilibrio a la derecha</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Intensidad de los órganos en desequilibrio</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominancia energética izquierda</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominancia energética derecha</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Número de órganos en desequilibrio, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Energía media de desequilibrio,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Óptimo</translation>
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
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesivo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Disminuida</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Óptima</translation>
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
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Dominancia alta de la mano izquierda</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Dominancia media de la mano izquierda</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Dominancia media de la mano derecha</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Dominancia alta de la mano derecha</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Óptimo</translation>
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
        <translation>No se puede escribir el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>el texto escrito quedó incompleto; es posible que el disco esté lleno</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Mostrar información de depuración</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Documento de medición que se abrirá</translation>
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
        <translation>No se puede escribir en la carpeta de datos %1. La configuración, el registro, las cachés y el inicio de sesión recordado no se conservan; el programa continúa sin ellos.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Sus cambios se aplican hasta que se cierre el programa. Se guardarán con el siguiente cambio o al cerrar el programa, en cuanto se pueda escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detalles de la vista energética</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media de luminiscencia</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Pase el cursor sobre cada imagen de la vista energética para seleccionar un órgano o sistema.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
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
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Pase el cursor sobre cada chakra para ver su descripción</translation>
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
        <translation>Después - %1</translation>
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
        <translation>Archivos PNG (*.png)</translation>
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
        <translation>Todos los sistemas</translation>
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
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostrar desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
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
        <translation>Salida</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Escriba para buscar un parámetro...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Ejecutar</translation>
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
        <translation>Pegar</translation>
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
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Ejecutar todo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>No se pudo leer el documento de medición %1; se omite.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>La salida se cortó tras %1 líneas.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>El documento se ha modificado.
¿Desea guardar los cambios?</translation>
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
        <translation>No se pudo abrir «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>No se pudo escribir en el archivo «%1»</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Script detenido: se ejecutó durante más de %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Script detenido.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepción no capturada en la línea %1: %2</translation>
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
        <translation>Error al calcular los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>La cámara no respondió a tiempo. Compruebe su conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posición incorrecta del cilindro de titanio.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>No se puede calibrar el dispositivo.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>La calibración ha fallado. Compruebe la conexión del cable de calibración e inténtelo de nuevo. Si el problema persiste, póngase en contacto con su representante local.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>No se puede escribir la medición de calibración %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Configuración de captura</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posición de la elipse</translation>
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
        <translation>Mostrar sectores</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Restablecer la posición de la elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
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
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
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
        <translation>Energía, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media de luminiscencia</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruido interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Radio del área de análisis</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispositivo no conectado</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Ninguna</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Archivos PNG (*.png)</translation>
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
        <translation>Escriba para buscar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Añadir ficha</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Pegar medición</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vacía</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar etiquetas...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>¿Eliminar el usuario &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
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
        <translation>Número del chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nombre del chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nombre del centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proyección en el plano físico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Sentido regido</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspectos psicológicos</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspectos físicos</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestaciones funcionales</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efecto del trabajo con el chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Color alternativo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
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
        <translation>rojo</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Final de la columna entre el ano y los genitales, zona del perineo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>fuerza vital, poder, resistencia</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energía de la Tierra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfato</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>seguridad, prudencia, paciencia</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>glándulas suprarrenales, esqueleto, columna vertebral</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>funciones motoras, resistencia</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>refuerzo de la inmunidad</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>sistema reproductor, zona pélvica</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm por debajo del ombligo, a la altura del pubis</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atractivo, creatividad material</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energía vital</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gusto</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>pasión, autoestima, miedo</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>aparato digestivo, intestinos</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>potencia sexual, voluntad de destrucción</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>crecimiento espiritual</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>glándulas suprarrenales, huesos, dientes, uñas</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm por encima del ombligo, plexo solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>voluntad, perseverancia, poder, determinación</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralidad</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>autoexpresión, autoafirmación</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>estómago, páncreas, glándulas excretoras</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>coordinación de los movimientos</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>aumento de la vitalidad</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>páncreas, hígado, sistema digestivo</translation>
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
        <translation>centro del tórax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amor, bondad, compasión, armonía</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amor</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>órganos del tacto</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>deber, responsabilidad, empatía</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>sistema cardiovascular, circulación sanguínea</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>amor a uno mismo y a los demás</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>control de sentimientos y emociones</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base del cuello, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creatividad, armonía, serenidad, autorrealización</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creatividad</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>oído</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>emoción, inspiración, creación</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>médula espinal, garganta, cuello</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>respiración, suspiro y emisión de sonidos</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>calma, pureza, claridad</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>tiroides, cuello, garganta, voz</translation>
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
        <translation>el centro del cerebro, epífisis</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sabiduría, voluntad</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuición</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuición</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>razón, voluntad, intelecto, lógica</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>cerebro, hipófisis, hipotálamo</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>capacidad de crear visiones</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>comprensión de la esencia de las cosas</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hipófisis y glándula pineal</translation>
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
        <translation>coronilla, vértice de la cabeza</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepción cósmica, supraconciencia, unidad</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>voluntad, conciencia, creatividad</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente colectiva</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>espiritualidad, sabiduría, iluminación</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>cerebro, glándula pineal, piel</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>pensamiento abstracto y filosófico superior</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>adquisición de capacidades de supraconciencia</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hipotálamo, cerebro, hemisferio cerebral derecho</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Centro nervioso %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centros del sistema nervioso autónomo (centros SNA)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; sistema reproductor, zona pélvica, piernas, intestino grueso, riñones, vejiga.&lt;br&gt;&lt;b&gt;Aspectos psicológicos:&lt;/b&gt; seguridad, supervivencia, estabilidad, paciencia, necesidades materiales.&lt;br&gt;2. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; glándulas suprarrenales, huesos, dientes, uñas, intestino delgado, zona lumbar.&lt;br&gt;&lt;b&gt;Aspectos psicológicos:&lt;/b&gt; pasión, autoestima, miedo, sexualidad, relaciones con los demás.&lt;br&gt;3. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; páncreas, hígado, sistema digestivo, estómago, vesícula biliar, bazo.&lt;br&gt;&lt;b&gt;Aspectos psicológicos:&lt;/b&gt; autoexpresión, autoafirmación, voluntad, poder personal.&lt;br&gt;4. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; sistema cardiovascular, circulación sanguínea, pulmones, timo, brazos.&lt;br&gt;&lt;b&gt;Aspectos físicos:&lt;/b&gt; ritmo cardíaco, presión arterial, respiración.&lt;br&gt;5. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; tiroides, cuello, garganta, voz, vías respiratorias superiores.&lt;br&gt;&lt;b&gt;Aspectos psicológicos:&lt;/b&gt; emoción, inspiración, creación, comunicación.&lt;br&gt;6. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; hipófisis y glándula pineal, ojos, oídos, nariz.&lt;br&gt;&lt;b&gt;Aspectos psicológicos:&lt;/b&gt; razón, voluntad, intelecto, lógica, intuición.&lt;br&gt;7. &lt;b&gt;Órganos y sistemas regidos:&lt;/b&gt; hipotálamo, cerebro, hemisferio cerebral derecho, sistema nervioso central.&lt;br&gt;&lt;b&gt;Aspectos psicológicos:&lt;/b&gt; espiritualidad, sabiduría, integridad de la personalidad.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Enfoque psicosomático. Relación entre el estado energético de los órganos y el estado psicológico.&lt;br&gt;El tamaño de un centro en el gráfico muestra su energía; el equilibrio entre sus partes izquierda y derecha muestra con qué uniformidad se gasta esa energía.&lt;br&gt;Los corredores del gráfico: gris o verde – norma; amarillo – desviación media; rojo – desviación alta.&lt;br&gt;El lado izquierdo refleja la vida social (extraversión), el lado derecho la vida privada (introversión).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 – Rojo&lt;/font&gt;&lt;br&gt;Introversión extrema: miedo al futuro, inseguridad.&lt;br&gt;Extraversión extrema: codicia, búsqueda de seguridad material.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 – Naranja&lt;/font&gt;&lt;br&gt;Introversión extrema: culpa, baja autoestima.&lt;br&gt;Extraversión extrema: dependencia del placer y de la aprobación de los demás.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 – Amarillo&lt;/font&gt;&lt;br&gt;Introversión extrema: inseguridad en uno mismo, falta de voluntad.&lt;br&gt;Extraversión extrema: búsqueda de poder y control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 – Verde&lt;/font&gt;&lt;br&gt;Introversión extrema: soledad, sentimientos cerrados.&lt;br&gt;Extraversión extrema: sacrificio de sí mismo, dependencia de las relaciones.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 – Azul claro&lt;/font&gt;&lt;br&gt;Introversión extrema: dificultad para expresarse.&lt;br&gt;Extraversión extrema: locuacidad, imponer la propia opinión.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 – Azul&lt;/font&gt;&lt;br&gt;Introversión extrema: encierro en las propias ideas.&lt;br&gt;Extraversión extrema: racionalidad excesiva, desconfianza de la intuición.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 – Magenta&lt;/font&gt;&lt;br&gt;Introversión extrema: desapego del mundo.&lt;br&gt;Extraversión extrema: fanatismo, pérdida de contacto con la realidad.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energía media</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Información del centro nervioso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Información del chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Hacia los demás</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vida social</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertido</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Hacia uno mismo</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emociones internas</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Sin campo energético</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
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
        <translation>Tipo de medición</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Muy bajo&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Bajo&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Óptimo&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Alto&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Muy alto&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinámicas</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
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
        <translation>Diagrama de energía</translation>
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
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinámica</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>¿Quitar de la comparación?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Cargando... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparación %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Reserva de energía</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparación %1 – curvas</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparación %1 – diagramas</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparación %1 – nube</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparar campo energético</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagrama de comparación</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilibrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparación %1 – estadísticas</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparar parámetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Med</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energía izquierda</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energía frontal</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energía derecha</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alineación de los chakras</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alineación de los centros nerviosos</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Informe comparativo</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 no se compara: su documento no se ha descargado.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 no se compara: su documento no se puede leer (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 no se compara: no contiene ninguna serie.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 no se compara: se midió sin conexión y no se ha analizado.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 no se compara: no tiene resultados de un análisis.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 se compara sin: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 no contiene imágenes.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Para comparar mediciones, elija dos o más mediciones del mismo tipo en una lista de mediciones y pulse allí «Comparar». Aparecen aquí, por tipo.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Añada al menos otra medición de este tipo para compararla.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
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
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 no es un documento de medición: no tiene el nodo «%2».</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación de energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgano</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energía I</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energía D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Factor de forma I</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Factor de forma D</translation>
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
        <translation>La carpeta de datos %1 la está usando el programa que se ejecuta como proceso %2. Este inicio se le ha transferido.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>La carpeta de datos %1 la está usando el programa que se ejecuta como proceso %2 en %3. Solo un programa puede trabajar con una carpeta de datos: cierre primero ese programa.</translation>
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
        <translation>Filtro de fecha</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagen sin filtrar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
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
        <translation>Mostrar centro de la imagen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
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
        <translation>Energía, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media de luminiscencia</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostrar espectro filtrado</translation>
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
        <translation>Conectando... Espere, por favor.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Escaneo</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Serie de escaneos</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imágenes</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispositivo no conectado</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Ninguna</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Cargando información del dispositivo...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Fecha de puesta en servicio</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Fecha de la última captura</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Fecha de la última calibración</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Número total de escaneos</translation>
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
        <translation>Batería</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador encendido</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tiempo de espera del ventilador</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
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
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Recorte izquierdo</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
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
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>La cámara no confirmó los nuevos parámetros. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Ya existe un preajuste con este nombre.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>¿Eliminar el preajuste?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Corazón (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Riñón</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Riñón (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Hígado (W)</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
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
        <translation>La imagen no es una imagen PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>La imagen declara un tamaño de %1 x %2 píxeles, mayor del que puede tener una imagen de la cámara.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>La imagen está dañada: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Asociado con los elementos</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Rige</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Relacionado con los siguientes órganos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Los signos de desequilibrio pueden incluir</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrarlo, el Ayurveda recomienda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación de energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>aire y éter (espacio)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>movimiento, incluidos la respiración, la circulación y los impulsos nerviosos</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, cerebro, muslos, huesos, riñón, vejiga urinaria, páncreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>ansiedad, insomnio, piel seca y problemas digestivos</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimentos calientes y nutritivos, rutina y prácticas que favorezcan el arraigo y la relajación</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fuego y agua</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestión, metabolismo y producción de energía</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino delgado, hígado, bazo, vesícula biliar, riñón, corazón, páncreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilidad, inflamación, acidez y problemas de piel</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimentos refrescantes y calmantes, atención plena y actividades que favorezcan un estado tranquilo y sereno</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>tierra y agua</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>estructura y lubricación del cuerpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estómago, pulmones, pericardio, triple calentador, vejiga urinaria, páncreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargo, aumento de peso, congestión y problemas respiratorios</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimentos calientes y ligeros, ejercicio regular y actividades estimulantes que aporten calor</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>El Ayurveda, un antiguo sistema de medicina originario de la India, reconoce tres energías fundamentales o doshas: Vata, Pitta y Kapha. Cada dosha es una combinación de dos de los cinco elementos y rige sus propias funciones del cuerpo y de la mente. Cada persona nace con una proporción única de los tres doshas, la constitución llamada Prakriti. Cuando los doshas se alejan de este equilibrio natural, se considera que el desequilibrio causa problemas de salud.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación de energía</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Información del dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>El servicio no envió datos válidos.</translation>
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
        <translation>Barra de herramientas</translation>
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
        <translation>Pegar</translation>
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
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insertar imagen</translation>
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
        <translation>No se puede imprimir el documento.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>No se puede crear el documento PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>El informe se ha modificado.
¿Desea guardarlo como PDF antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Editar imagen del dedo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editar elipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Restablecer elipse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editar medición sin conexión</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>No se puede escribir la imagen del dedo %1. La imagen sigue como estaba.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Las imágenes de dedos que ha editado aún no se han guardado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>No se puede escribir el archivo de la medición %1: %2
Las imágenes editadas se conservan: guárdelas de nuevo o cierre sin guardar.</translation>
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
        <translation>Análisis del escaneo energético</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Ver diagrama de área óptimo</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Elevado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energético</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Elevado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Órgano</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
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
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Para usar música individual necesita Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Ver diagrama de energía óptimo</translation>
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
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Elevado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Energía de los órganos</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Elevado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Niveles de energía</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Equilibrio izquierda – derecha (simpático – parasimpático)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Elevado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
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
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energía de los órganos</translation>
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
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Pase el cursor para ver la descripción</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Para usar música individual necesita Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>¿Cómo interpretarlo?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>No se puede escribir %1.</translation>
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
        <translation>(diagrama de energía)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilibrio %1)</translation>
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
        <translation>(energía de los órganos)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilibrio de los órganos)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>No se pudieron escribir estas imágenes:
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
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Crear música a partir de la alineación de este centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Crear música a partir de la alineación de este chakra</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>No se pudo escribir la música: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Conclusiones)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(productos)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Aquí puede ver la distribución real de los sectores de cada dedo: haga clic en cualquier dedo y aparecerá una ventana.&lt;br&gt;&lt;br&gt;Haga clic en el botón de la paleta (esquina superior izquierda de la ventana) para ver la imagen en bruto en escala de grises.&lt;br&gt;Este modo utiliza 256 niveles, por lo que es mucho más informativo para el análisis visual que el modo de color con solo 10 niveles.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Esta pestaña sirve para la evaluación visual de la luminiscencia con el fin de detectar emisiones anómalas.&lt;br&gt;&lt;br&gt;La luz alrededor del modelo del cuerpo no es una fotografía: es una proyección de los sectores de las diez imágenes de los dedos sobre las zonas del cuerpo que representan, dibujada en colores artificiales. Las vistas izquierda y derecha muestran los dos lados; la vista central, el frente.&lt;br&gt;&lt;br&gt;Busque zonas donde la luminiscencia sea mucho más estrecha o mucho más ancha que alrededor del resto del cuerpo, interrupciones en el contorno y manchas brillantes aisladas. Pase el cursor sobre una parte de la luminiscencia para ver de qué sector de dedo procede; haga clic en ella para abrir ese dedo.&lt;br&gt;&lt;br&gt;El número del título es la energía de la vista frontal en 10&lt;sup&gt;-2&lt;/sup&gt; julios. Las imágenes en bruto de los dedos en escala de grises están en la pestaña «Dedos».</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>El programa «Equilibrio Yin – Yang» trata de 12 meridianos energéticos según la Medicina Tradicional China (MTC).&lt;br&gt;&lt;br&gt;Cada meridiano se alimenta de sectores de las imágenes de los dedos: los sectores de la mano izquierda forman el lado izquierdo del meridiano y los de la mano derecha, su lado derecho. Seleccione un meridiano en la lista para ver su recorrido por el cuerpo, sus sectores de los dedos y su descripción.&lt;br&gt;&lt;br&gt;Para cada meridiano se dan dos valores, entre paréntesis tras su nombre y como los dos cuadrados que lo preceden: la energía (cuadrado izquierdo), la energía media de sus sectores en 10&lt;sup&gt;-2&lt;/sup&gt; julios, y el equilibrio (cuadrado derecho), que indica cuán próximas son las energías de sus lados izquierdo y derecho; 100 % significa iguales.&lt;br&gt;&lt;br&gt;Un meridiano que solo tiene sectores en una mano no tiene un segundo lado con el que comparar, por lo que no muestra equilibrio y su cuadrado derecho queda vacío.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>En esta pestaña se muestran los parámetros integrales de todo el escaneo. Están disponibles para escaneos completos y escaneos de estrés.&lt;br&gt;&lt;br&gt;&lt;b&gt;Estrés&lt;/b&gt; – la tensión del sistema nervioso: «Calma» 0,0 a 2,0, «Óptimo» 2,0 a 3,0, «Aumentado» 3,0 a 4,0, «Alto» 4,0 a 6,0, «Muy alto» 6,0 a 8,0, «Excesivo» 8,0 a 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energía&lt;/b&gt; – la reserva de energía de todo el cuerpo: «Baja» por debajo de 20, «Disminuida» 20 a 40, «Óptima» 40 a 60, «Elevada» 60 a 80, «Alta» por encima de 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Equilibrio de los órganos&lt;/b&gt; – con qué uniformidad se reparte la energía de los órganos pares entre los lados izquierdo y derecho: «Muy bajo» por debajo del 40 %, «Bajo» del 40 % al 70 %, «Óptimo» del 70 % al 100 %.&lt;br&gt;&lt;br&gt;&lt;b&gt;Desequilibrio de los órganos, %&lt;/b&gt; – qué lado domina y con cuánta fuerza; los valores negativos indican la mano izquierda y los positivos, la mano derecha: «Óptimo» -5 a 5, «Medio» 5 a 10, «Alto» 10 a 15 en cualquier sentido.&lt;br&gt;&lt;br&gt;&lt;b&gt;Número de órganos en desequilibrio&lt;/b&gt; – cuántos órganos tienen más energía a la izquierda (barra izquierda) y a la derecha (barra derecha): «Óptimo» hasta 5, «Medio» 5 a 10, «Alto» por encima de 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energía media de desequilibrio&lt;/b&gt; – cuán grande es la diferencia entre los lados, en 10&lt;sup&gt;-2&lt;/sup&gt; julios: «Óptima» hasta 1,5, «Media» 1,5 a 2,3, «Alta» por encima de 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>El valor de cada órgano y sistema se basa en el parámetro Área de la luminiscencia: la relación entre la luminiscencia del cilindro de calibración y la del dedo.&lt;br&gt;&lt;br&gt;El círculo izquierdo muestra los sectores de la mano izquierda y el derecho, los de la mano derecha. El anillo verde es el rango óptimo de -1 a 1; los puntos dentro de él están disminuidos (por debajo de -1) o bajos (por debajo de -2), y los puntos fuera de él, elevados (por encima de 1) o altos (por encima de 2). «Ver diagrama de área óptimo» dibuja el rango óptimo como referencia.&lt;br&gt;&lt;br&gt;Un sector que difiere mucho entre el diagrama izquierdo y el derecho indica un desequilibrio de ese órgano o sistema: compare los dos lados sector por sector. Las diferencias que se repiten en varios escaneos importan más que una aislada. Haga clic en un sector para abrir la imagen de su dedo.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>El valor de cada órgano y sistema se basa en el parámetro Energía (Área * Intensidad * Coeficiente de corrección).&lt;br&gt;&lt;br&gt;Los valores se expresan en 10&lt;sup&gt;-2&lt;/sup&gt; julios: hasta 2 baja, de 2 a 4 disminuida, de 4 a 6 óptima, de 6 a 8 elevada, por encima de 8 alta. La reserva de energía bajo el diagrama indica cuánta energía le sobra al cuerpo.&lt;br&gt;&lt;br&gt;Como en el diagrama de área, el círculo izquierdo es la mano izquierda y el derecho, la mano derecha; un sector que difiere mucho entre ambos indica un desequilibrio de ese órgano o sistema.&lt;br&gt;&lt;br&gt;«Mostrar diagrama de área» superpone los valores de área a los valores de energía. Los sectores cuya energía está claramente por encima de lo que sugiere su área se marcan en amarillo, los que están claramente por debajo en rojo y los demás en verde.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Lista de órganos y sistemas que tienen sectores en ambas manos. Preste atención a las columnas resaltadas y también a las columnas más altas y más bajas, aunque no estén resaltadas.&lt;br&gt;Columnas atenuadas – desequilibrio inferior al 20 %, normal.&lt;br&gt;Columnas resaltadas – estado de desequilibrio, diferencia significativa de energía (más del 20 %) entre la mano izquierda y la derecha.&lt;br&gt;Un desequilibrio temporal puede darse en casi cualquier órgano o sistema; puede ser una reacción normal de adaptación del organismo a procesos o influencias internos o externos.&lt;br&gt;Para la interpretación es importante ver los resultados de varios escaneos de la persona y encontrar las columnas que están desequilibradas con frecuencia o de forma constante.&lt;br&gt;Por ejemplo, si una columna solo aparece resaltada en 1 de 4 escaneos, lo más probable es que se trate de una adaptación temporal. No hay motivo de preocupación.&lt;br&gt;Un desequilibrio superior al 40 % se considera significativo aunque se haya registrado una sola vez. El valor real del desequilibrio se muestra en la pestaña «Energía de los órganos».&lt;br&gt;&lt;i&gt;&lt;b&gt;Consejo&lt;/b&gt;: busque como máximo los 3 órganos más desequilibrados y céntrese en ellos.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Lista completa de órganos y sistemas con sus niveles de energía y equilibrio.&lt;br&gt;Los valores son los mismos que en la pestaña «Equilibrio» y en los diagramas «Reserva de energía», más los valores medios de todo el sistema.&lt;br&gt;Aquí puede evaluar no solo los parámetros Energía y Equilibrio, sino también hacer un análisis visual de la luminiscencia y ver qué sectores se tienen en cuenta.&lt;br&gt;El cuadrado izquierdo representa el valor de energía y el derecho, el valor de equilibrio. Los valores reales figuran entre paréntesis justo después del nombre del órgano o sistema, en el mismo orden.&lt;br&gt;En el sistema digestivo, la mayoría de los órganos tienen sectores en una sola mano, por lo que no tienen el parámetro Equilibrio (no se puede calcular). Para estos órganos solo se ve el parámetro Energía.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Este gráfico depende de la fecha de nacimiento, ya que los 3 biorritmos – físico, emocional e intelectual – se calculan a partir de esa fecha. Si la ficha no tiene asignada una fecha de nacimiento, la pestaña «Biorritmos» no aparecerá en los resultados del escaneo.&lt;br&gt;&lt;br&gt;Cada ciclo tiene su propia duración (longitud de onda). Puede seleccionar los meses para los que desea ver el pronóstico.&lt;br&gt;&lt;br&gt;Preste atención a los días en que los 3 ciclos están en su punto más bajo (hipofunción). Esos días pueden suponer un período difícil para la persona. Pídale que tenga más cuidado en esos días.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Informe energético)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>No se pudo crear la música: falta su sonido %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>La música se guardó en %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>I/D</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Energía más baja</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Ningún órgano o sistema tiene una energía por debajo de la zona óptima.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Mayor desequilibrio</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Ningún órgano par difiere en más del %1 % entre el lado izquierdo y el derecho.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Ningún órgano está en desequilibrio.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Número de órganos en desequilibrio: %1 en el lado izquierdo, %2 en el lado derecho.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Ningún órgano par ni sistema difiere en más del %1 % entre el lado izquierdo y el derecho.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Esta sesión se midió sin conexión y no se ha analizado: el servicio calcula sus resultados cuando se sube la sesión. Hasta entonces solo se muestran las imágenes de sus dedos.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Esta sesión no tiene resultados de un análisis: se obtienen de los diez dedos, y se midieron %1 de ellos.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Esta sesión no tiene resultados de un análisis: el servicio no ha obtenido ninguno de las imágenes de sus dedos.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilibrio Yin – Yang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Elevado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Últimos escaneos</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mediciones</translation>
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
        <translation>Enviar a usuario</translation>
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
        <translation>Filtrar por fecha</translation>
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
        <translation>Cortar para pegar en otra ficha</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Pegar medición</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Escriba para introducir texto...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vacía</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar etiquetas...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>¿Eliminar la medición?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduzca el NOMBRE DE USUARIO del usuario de %1 al que desea enviar la medición.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Error al enviar la medición.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nombre de usuario no válido.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> La medición ya se ha enviado.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>La medición se ha enviado.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>La nota de la medición del %1 no se ha guardado.
¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>No se puede guardar la nota de la medición del %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Error al cargar el archivo de medición.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>el documento no llegó completo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Escaneos energéticos</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Del usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Escaneos recibidos</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Escaneo de un dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Antes-después</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Escaneo de meditación</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Valor de retorno no válido.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>La serie de entorno de %1 iniciada el %2 no se ha subido: %3 Se conserva y se enviará de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>El tipo de medición %1 es desconocido.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>La serie ambiental de %1 iniciada %2 se registró con el usuario %3. Se conserva y se subirá cuando %3 inicie sesión.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Seleccione al menos un parámetro y un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Cargando imágenes...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Cambiar tamaño de la imagen...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar imagen al portapapeles</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccionar una imagen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>No se puede insertar %1: no es una imagen y como texto supera %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Vejiga</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Vejiga (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Columna cervical</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Columna cervical (W)</translation>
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
        <translation>Colon</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Colon (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Corazón (W)</translation>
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
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Sistema inmunitario (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Mandíbula (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Riñón</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Riñón (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Hígado (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Columna lumbar</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Columna lumbar (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Pulmones</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Pulmones (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Sistema nervioso (W)</translation>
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
        <translation>Estómago</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Estómago (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Columna dorsal</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Columna dorsal (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Quitar imagen del dedo</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruido interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área del contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nivel de ruido</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Ángulo final</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Índice inicial del contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Índice final del contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pulgar der.</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Índice der.</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio der.</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anular der.</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Meñique der.</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pulgar izq.</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Índice izq.</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio izq.</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anular izq.</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Meñique izq.</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pulgar derecho</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Índice derecho</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Dedo medio derecho</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Anular derecho</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Meñique derecho</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pulgar izquierdo</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Índice izquierdo</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Dedo medio izquierdo</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Anular izquierdo</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Meñique izquierdo</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Acerca de Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energético</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>Estado funcional de órganos y sistemas</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Conclusiones y recomendaciones</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Anidamiento de más de %1 niveles.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>El elemento de nivel superior %1 es un valor, no un nodo.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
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
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Número de píxeles</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Medición interrumpida</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>No se pudo conservar la medición interrumpida de %1: %2. Se mantiene y se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Se encontró una serie ambiental interrumpida de %1 (iniciada %2, valores registrados: %3). ¿Conservarla como medición sin conexión para subirla más tarde o descartarla?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Se encontró una medición interrumpida de %1 (iniciada %2, dedos capturados: %3). ¿Conservarla como medición sin conexión para subirla más tarde o descartarla?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valor de retorno no válido</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Añadir etiquetas</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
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
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>¿Eliminar la etiqueta?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>La serie es más corta que el intervalo: no se añadió ninguna etiqueta.</translation>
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
        <translation>Sufijo</translation>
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
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Med</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Iniciar sesión</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>¿No necesita conectarse?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Trabajar sin conexión</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Eliminar mi cuenta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Está usando una versión antigua del software %1. Actualice su %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>El servicio rechazó el inicio de sesión (error %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>No se puede inicializar la fuente de datos: la dirección del servicio «%1» no es válida (ajuste %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Se canceló el inicio de sesión.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>El servicio no respondió a tiempo. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Eje Y</translation>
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
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Salir</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Guardar información de depuración...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Subir mediciones sin conexión</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vídeos grabados</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Ver información de depuración...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ajustar dispositivo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Detenga la medición.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>No se puede cerrar durante la subida.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Archivos de %1 (*.gmd);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Guardar información de depuración</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Guardando información de depuración</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenga paciencia. Esto puede tardar unos instantes.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>No se puede escribir la información de depuración en %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Hay una nueva versión de %1 disponible (&lt;b&gt;%2&lt;/b&gt;). ¿Desea descargarla e instalarla ahora?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>No se pudo iniciar el programa de actualización. %1 continúa con esta versión.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>La información de depuración se guardó en %1.</translation>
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
        <translation>Guardar como imagen</translation>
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
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Ampliar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Guardar en CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar selección en un archivo nuevo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Ampliar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir selección</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Coloque etiquetas al principio y al final de las zonas de influencia y de las zonas de fondo. El cálculo evaluará la diferencia estadística entre dichas zonas. Use el botón derecho del ratón para añadir una etiqueta.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Ampliar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Ampliar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir escala Y</translation>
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
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactivo / estrés geopatógeno</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>No usar</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Frena drásticamente, absorbe la energía</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Actividad baja</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditación</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentización del metabolismo, calma</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Actividad normal</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sueño, recuperación de energía, ocio</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantenimiento de la actividad funcional normal</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Actividad alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Trabajo, actividades deportivas</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activación del metabolismo</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperactivo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivación, agotamiento rápido</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anómalo</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Cambios caóticos del nivel de estrés</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Número de puntos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Desviación S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Prueba t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Prueba U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivel de actividad del entorno</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unid. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo de entorno</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influencia en la persona</translation>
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
        <translation>Guardar como imagen</translation>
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
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Ampliar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Guardar en CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar selección en un archivo nuevo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Ampliar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir selección</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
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
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Desviación del área</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Área media</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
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
        <translation>El nivel de psicodinámica</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinámicas</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predominio de los procesos de excitación</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predominio de los procesos de inhibición</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Psicodinámica estable. El sistema nervioso es fuerte: el estado es armonioso y estable, y lo más probable es que la persona esté satisfecha con su vida.&lt;br&gt;- La atención se centra en una tarea y un objetivo.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Psicodinámica móvil. La persona está ocupada en varias tareas a la vez que consumen energía, en demasiadas, o en unas pocas tareas importantes que dispersan la atención en distintas direcciones.&lt;br&gt;- La fatiga mental o física también puede impedirle concentrarse durante mucho tiempo.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Psicodinámica inestable. La labilidad es alta y el sistema nervioso débil: la persona está muy nerviosa, sus objetivos y pensamientos saltan de uno a otro.&lt;br&gt;- La ansiedad es alta; es posible la desconcentración o el pánico.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>El nivel de autorrealización del individuo.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Estabilidad de la autopercepción social, comodidad en el entorno social.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Control situacional.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilidad emocional.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposición a comunicarse.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilibrio entre consciente y subconsciente.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>El nivel de concentración intelectual.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Una persona segura de sí misma con un objetivo definido.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Necesidad de mostrarse o demostrar su valía ante demasiadas personas o en demasiadas cosas.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Muy inseguro: preocupado por cómo le ven los demás, o en pánico por los cambios en su vida.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Relajado y confiado; cómodo en su entorno, con un objetivo definido.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Varias tareas igual de esenciales cambian continuamente los planes de la persona.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Estrés por la pérdida de la sensación de seguridad o por cambios profundos en la vida.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>En paz: no se necesita ningún control, o solo el control de una situación concreta.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Demasiados cambios a la vez, o los acontecimientos fortuitos pesan mucho.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Pánico por un miedo irracional o por acontecimientos adversos fuera de control.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Satisfecho con el contacto emocional; la atención está puesta en personas concretas.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Un temperamento cambiante, o varios objetos de emoción a la vez.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Estrés intenso, pánico o un estado psicoemocional inestable.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Armonioso: sin necesidad de comunicarse, pero tampoco sin rechazo a hacerlo.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Un conflicto entre la necesidad de comunicarse y no estar preparado para ello.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Un fuerte conflicto entre la necesidad de comunicarse y no estar preparado para ello, hasta llegar al pánico.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Armonía y calma; sin decisiones que requieran intuición.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Ansiedad por un peligro que se percibe pero no se puede localizar, o por demasiadas cosas inquietantes.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Propenso a ataques de pánico; un estado inestable y ansioso.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Lleno de fuerza; las tareas intelectuales no existen o están claramente definidas.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Un carácter cambiante, o varias tareas intelectuales igual de importantes.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Desconcentración y distracción causadas por estrés, enfermedad o sustancias.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Deprimido, o tan cansado que la opinión de los demás ya no importa.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Agotado: sin fuerzas para mejorar el bienestar o las relaciones.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Agotado: el control situacional no es posible.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Cansado, quizá deprimido; no muestra las emociones.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Muy cansado y no dispuesto a comunicarse.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Un miedo irracional a un objeto concreto, o fijación en una decisión tomada sin datos.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Muy cansado e incapaz de realizar trabajo intelectual.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Necesidad de demostrarse algo a sí mismo o a las personas cercanas.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Necesidad de bienestar para sí mismo y sus seres queridos, de soledad o de contacto físico.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Necesidad de dirigir y controlar dentro de la familia.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Los sentimientos se dirigen a personas cercanas concretas.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Necesidad de comunicarse solo con personas cercanas o sobre un tema concreto.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Anticipar acontecimientos o decidir en la incertidumbre en asuntos personales; percibir intuitivamente a una persona cercana.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Concentración intelectual con fines personales.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Necesidad de mostrarse como especialista o líder en la sociedad.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Necesidad de un ambiente activo y amistoso fuera de casa, o de un cambio de entorno.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Necesidad de dirigir y controlar en la sociedad.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Trabajo u objetivo vital dedicado al cuidado y al amor por las personas.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Necesidad de comunicarse con la sociedad.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Anticipar acontecimientos o decidir en la incertidumbre en el trabajo o en la sociedad.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Concentración intelectual con fines profesionales o socialmente importantes.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hiperactividad y fuerte excitación emocional.&lt;br&gt;- Ahora no es posible un trabajo monótono y concentrado.&lt;br&gt;- Se necesita actividad física intensa para calmarse.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Se pone en marcha con facilidad y rapidez y es apto para tareas activas.&lt;br&gt;- El trabajo intelectual concentrado requiere un entorno tranquilo.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Un estado muy inhibido: meditación o concentración profunda, o fatiga intensa.&lt;br&gt;- Ahora no es posible un trabajo rápido y activo.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Inclinado al trabajo sedentario, concentrado y minucioso.&lt;br&gt;- Trabaja mejor en silencio y con poca gente alrededor.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Un estado equilibrado.&lt;br&gt;- Afronta cualquier tarea conocida, activa o de concentración.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Los datos de calibración no existen o están obsoletos. Realice la calibración.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Espere, por favor. Evaluación en segundo plano.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipse arriba</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Escaneo de un dedo</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Seleccione el dedo que desea escanear</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el dedo sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie de escaneos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Inserte el cilindro metálico en la ventana de la lente del dispositivo y haga clic en &lt;b&gt;Iniciar&lt;/b&gt;. Antes de la calibración, limpie las superficies de vidrio con un paño seco.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>¡No se encuentra su dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conecte ahora el dispositivo al ordenador.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>¡La calibración ha fallado!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Compruebe la posición del cilindro metálico y ambos extremos de contacto del cable de calibración e inténtelo de nuevo. Si este mensaje vuelve a aparecer, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire el inserto del cilindro metálico, ventile la zona alrededor del electrodo de vidrio y vuelva a colocar el inserto del cilindro metálico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>El siguiente ciclo comenzará en %n segundo</numerusform>
            <numerusform>El siguiente ciclo comenzará en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Preparando sus resultados</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenga paciencia. Esto puede tardar unos instantes.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalculando los dedos</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el objeto sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>El cálculo y la visualización no están disponibles en el modo sin conexión. Realice el escaneo Corvane sin conexión e inicie sesión en el software %1 para ver los resultados.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Seleccione la carpeta que contiene las imágenes de los dedos</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Escaneo completado. Haga clic en &lt;b&gt;Analizar&lt;/b&gt; para enviarlo.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Espere %1 segundos...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el siguiente dedo sobre la lente del dispositivo: &lt;b&gt;%1&lt;/b&gt;. Después pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Error al calcular los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>¿Detener la medición?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>¿Cambiar el dedo actual y volver a calcular?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>¿Quitar la imagen del dedo?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilador (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibración completada.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>El emulador de cámara no se puede calibrar: su brillo no sigue la potencia. Una ejecución solo comprueba sus imágenes con los valores de calibración que el servicio le proporciona.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Los dedos capturados en esta medición aún no se han guardado.
¿Desea analizar la medición antes de salir?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>La medición aún no está completa, por lo que no se puede analizar: los dedos capturados hasta ahora se perderán al salir.
¿Descartarlos y salir de la medición?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>La serie aún se está registrando y no se ha guardado.
¿Desea detenerla y guardar lo que ha registrado?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>La serie aún está tomando imágenes, que no se han guardado.
¿Desea detenerla y conservar las imágenes tomadas hasta ahora?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Los dedos capturados en esta medición aún no se han guardado.
¿Desea conservar la medición para subirla más tarde antes de salir?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>La medición aún no está completa y los dedos capturados hasta ahora no se han guardado.
¿Desea conservarlos como medición sin conexión para subirla más tarde?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>La serie se detuvo antes de registrar nada, por lo que no se guardó nada.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>La serie aún no ha registrado nada, así que no hay nada que guardar.
¿Desea detenerla y salir?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>La serie ha terminado, por lo que la etiqueta no se añadió.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analizar (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Imágenes tomadas: %1 de las %n que necesita el análisis.</numerusform>
            <numerusform>Imágenes tomadas: %1 de las %n que necesita el análisis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modo sin conexión</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduzca el nombre de la persona o del entorno:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduzca el nombre, la fecha de nacimiento y el sexo de un usuario existente exactamente como aparecen en su cuenta. Si se introducen datos de un usuario nuevo en los campos de «Trabajar sin conexión», se creará automáticamente un perfil nuevo en el siguiente inicio de sesión.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Empiece a escribir...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Elija el tipo de escaneo:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Escaneo de un dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importar formato antiguo</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>El escaneo se ha guardado. Para ver los resultados, inicie sesión en el software y haga clic en &lt;b&gt;Subir&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Detenga la medición.</translation>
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
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagen %1</translation>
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
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(estadísticas)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del Corazón</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin de los Pulmones</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del Hígado</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin del Bazo</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin de los Riñones</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del Pericardio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang del Intestino delgado</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang del Intestino grueso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la Vesícula biliar</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang del Estómago</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del Triple calentador</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la Vejiga</translation>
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
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Corazón (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Riñón</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Riñón (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Hígado (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Pulmones</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Pulmones (W)</translation>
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
        <translation>Sistema urinario</translation>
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
        <translation>Elemento: Fuego&lt;br /&gt;Rige:&lt;br /&gt;- Sistema cardiovascular&lt;br /&gt;- Corteza cerebral&lt;br /&gt;- Hipotálamo e hipófisis&lt;br /&gt;- Órganos vegetativos&lt;br /&gt;- Sudoración, percepción de olores&lt;br /&gt;- Máx. – 11-13 h; mín. – 23-1 h&lt;!-- sep --&gt;Rige la circulación sanguínea, los vasos y la mente. Los desequilibrios se manifiestan como palpitaciones, sueño inquieto, ansiedad y excitabilidad. En equilibrio aporta alegría, claridad mental y calma.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Elemento: Metal&lt;br /&gt;Rige:&lt;br /&gt;- Sistema respiratorio&lt;br /&gt;- Piel y vello corporal&lt;br /&gt;- Nariz y garganta&lt;br /&gt;- Máx. – 3-5 h; mín. – 15-17 h&lt;!-- sep --&gt;Desequilibrios físicos: tos, falta de aire, resfriados frecuentes, piel seca. Desequilibrios emocionales: tristeza, pena, aislamiento. En equilibrio: respiración profunda, apertura y capacidad de soltar.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Elemento: Madera&lt;br /&gt;Rige:&lt;br /&gt;- Hígado y producción de bilis&lt;br /&gt;- Músculos y tendones&lt;br /&gt;- Ojos y vista&lt;br /&gt;- Máx. – 1-3 h; mín. – 13-15 h&lt;!-- sep --&gt;Desequilibrios físicos: tensión muscular, dolores de cabeza, problemas de digestión y de vista. Desequilibrios emocionales: ira, irritabilidad, frustración. En equilibrio: flexibilidad, planificación y determinación.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Elemento: Tierra&lt;br /&gt;Rige:&lt;br /&gt;- Bazo y páncreas&lt;br /&gt;- Digestión y asimilación&lt;br /&gt;- Tejido conjuntivo&lt;br /&gt;- Máx. – 9-11 h; mín. – 21-23 h&lt;!-- sep --&gt;Desequilibrios físicos: digestión débil, cansancio, pesadez, hinchazón. Desequilibrios emocionales: preocupación, exceso de pensamiento. En equilibrio: estabilidad, concentración y cuidado.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Elemento: Agua&lt;br /&gt;Rige:&lt;br /&gt;- Riñones y sistema urinario&lt;br /&gt;- Huesos, dientes y oído&lt;br /&gt;- Sistema reproductor&lt;br /&gt;- Máx. – 17-19 h; mín. – 5-7 h&lt;!-- sep --&gt;Desequilibrios físicos: dolor lumbar, extremidades frías, cansancio, problemas de audición. Desequilibrios emocionales: miedo, inseguridad. En equilibrio: resistencia, voluntad y vitalidad.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Elemento: Fuego&lt;br /&gt;Rige:&lt;br /&gt;- Protección del corazón&lt;br /&gt;- Circulación y función sexual&lt;br /&gt;- Relaciones emocionales&lt;br /&gt;- Máx. – 19-21 h; mín. – 7-9 h&lt;!-- sep --&gt;Desequilibrios físicos: opresión en el pecho, trastornos circulatorios. Desequilibrios emocionales: vulnerabilidad, dificultades en las relaciones. En equilibrio: calidez, apertura y confianza.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Elemento: Fuego&lt;br /&gt;Rige:&lt;br /&gt;- Intestino delgado&lt;br /&gt;- Separación de lo puro y lo impuro&lt;br /&gt;- Hombros y cuello&lt;br /&gt;- Máx. – 13-15 h; mín. – 1-3 h&lt;!-- sep --&gt;Desequilibrios físicos: hinchazón abdominal, mala absorción, dolor de hombros y cuello. Desequilibrios emocionales: confusión, indecisión. En equilibrio: juicio claro y discernimiento.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Elemento: Metal&lt;br /&gt;Rige:&lt;br /&gt;- Intestino grueso&lt;br /&gt;- Eliminación&lt;br /&gt;- Piel, nariz y dientes&lt;br /&gt;- Máx. – 5-7 h; mín. – 17-19 h&lt;!-- sep --&gt;Desequilibrios físicos: estreñimiento o diarrea, problemas de piel, molestias de los senos nasales. Desequilibrios emocionales: aferrarse, terquedad. En equilibrio: desapego y renovación.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Elemento: Madera&lt;br /&gt;Rige:&lt;br /&gt;- Vesícula biliar y bilis&lt;br /&gt;- Costados del cuerpo y articulaciones&lt;br /&gt;- Sueño&lt;br /&gt;- Máx. – 23-1 h; mín. – 11-13 h&lt;!-- sep --&gt;Desequilibrios físicos: digestión de las grasas, dolores de cabeza en las sienes, rigidez articular. Desequilibrios emocionales: indecisión, resentimiento. En equilibrio: valentía y buen juicio.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Elemento: Tierra&lt;br /&gt;Rige:&lt;br /&gt;- Estómago&lt;br /&gt;- Apetito y digestión&lt;br /&gt;- Parte delantera del cuerpo&lt;br /&gt;- Máx. – 7-9 h; mín. – 19-21 h&lt;!-- sep --&gt;Desequilibrios físicos: acidez, náuseas, alteraciones del apetito. Desequilibrios emocionales: ansiedad, insatisfacción. En equilibrio: arraigo y satisfacción.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Elemento: Fuego&lt;br /&gt;Rige:&lt;br /&gt;- Temperatura corporal&lt;br /&gt;- Metabolismo del agua&lt;br /&gt;- Equilibrio endocrino&lt;br /&gt;- Máx. – 21-23 h; mín. – 9-11 h&lt;!-- sep --&gt;Desequilibrios físicos: escalofríos o calor, hinchazón, trastornos hormonales. Desequilibrios emocionales: agobio, falta de armonía. En equilibrio: capacidad de adaptación y armonía interior.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Elemento: Agua&lt;br /&gt;Rige:&lt;br /&gt;- Vejiga&lt;br /&gt;- Espalda y columna vertebral&lt;br /&gt;- Sistema nervioso autónomo&lt;br /&gt;- Máx. – 15-17 h&lt;!-- sep --&gt;Desequilibrios físicos: dolor de espalda, micción frecuente, tensión a lo largo de la columna. Desequilibrios emocionales: inquietud, celos. En equilibrio: perseverancia y calma.</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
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
        <translation>Posición vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posición horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pulgadas)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pulgadas</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccionar una imagen</translation>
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
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis del escaneo energético</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(análisis del escaneo energético)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Marque al menos una opción</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>No se puede abrir la imagen %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>La imagen declara %1 x %2 píxeles, más que los %3 millones de píxeles que puede tener una imagen.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>La imagen está dañada o incompleta.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nombre de archivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Información del usuario&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nombre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fecha de nacimiento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Añadir una nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Distribución de la energía</translation>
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
        <translation>Lista vacía</translation>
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
        <translation>No hay suficiente espacio libre en disco</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesita más espacio libre. Libere espacio en disco eliminando archivos antiguos o innecesarios.

Espacio libre %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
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
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Restaurar predeterminados</translation>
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
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Conectando con el host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexión remota establecida</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexión remota cerrada</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Establecer parámetros de procesamiento de imagen...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Leyendo bytes... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Escribiendo bytes... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>No se pudo contactar con el servicio de retransmisión en %1 (%2). Compruebe la conexión a Internet y que ningún cortafuegos o proxy bloquee %3; se harán nuevos intentos.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>la conexión se cerró</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>No se puede crear el documento PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>No se pueden crear las imágenes de las páginas.</translation>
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
        <translation>pv_energy_full_es.html</translation>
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
        <translation>Anchura de la imagen</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altura de la imagen</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Cambiar tamaño de la imagen</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>No se pudo escribir el archivo CSV.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>I</translation>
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
        <translation>Cada segundo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Cada %1 segundos</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>No se puede crear la medición en el servidor; póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>El servidor rechazó crear la medición (error %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Error al conectar con el servidor.
Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>El servidor no aceptó la imagen del dedo (error %1). Vuelva a escanear el dedo.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">No se puede guardar la imagen del dedo en la carpeta de caché.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">No se puede crear el diario de la serie %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Grabación de vídeo detenida: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>No se puede iniciar la grabación de vídeo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>No se puede finalizar el vídeo: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">No se puede escribir la medición en %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>No se puede escribir la imagen del dedo %1: %2. El dedo no se ha registrado; vuelva a escanearlo cuando haya espacio en el disco.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>No se puede escribir el diario de la serie %1: %2. La serie no se ha iniciado.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>No se puede escribir el diario de la serie %1: %2. La serie se ha detenido; las filas registradas antes se conservan.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>No se puede escribir la medición en %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>La serie no se ha subido: %1 Se conserva en las mediciones sin conexión para subirla más tarde.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>No se pudo analizar la imagen de la cámara, por lo que no se capturó nada. Compruebe la conexión de la cámara y vuelva a escanear.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>No se puede escribir el registro de la medición %1. La medición no se inició.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>La carpeta %1 no contiene imágenes que esta sesión pueda importar.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Tampoco se pudo corregir el registro de la medición: tras un fallo, la medición ofrecida puede diferir de esta.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>No se puede escribir el registro de la medición %1. El dedo no se ha registrado; vuelva a escanearlo cuando haya espacio en el disco.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Tampoco se pudo corregir el registro de la medición %1, así que ya no se escribe nada en él y no se toma ningún dedo hasta que pueda escribirse de nuevo. Guarde la medición para conservar los dedos tomados.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Seleccionar de la lista:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo seleccionado:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>El dispositivo no está conectado en este momento.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Seleccione un dispositivo adecuado</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Se abre el primer dispositivo que encuentre esta conexión.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Cualquier dispositivo</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduzca el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Seleccione una carpeta válida</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>El archivo se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>No se pudo guardar la medición; la ventana permanece abierta.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>¿Cortar la selección?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>El servidor rechazó la medición (código %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nombre de usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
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
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Iconos grandes en la barra de herramientas</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista simple</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parámetros de los gráficos</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduación</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar puntos</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Color de las etiquetas</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Color de selección</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Compartir imagen</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Error al compartir.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Mensaje enviado.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Introduzca una dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Introduzca la dirección de correo electrónico del destinatario.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Dirección de correo electrónico no válida.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>no se puede mostrar la medición</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Seleccionar fuente</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de fechas:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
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
        <translation type="vanished">Esta persona también tiene mediciones fuera de este intervalo: la primera el %1, la última el %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Mediciones antes de este intervalo: %n, el %1.</numerusform>
            <numerusform>Mediciones antes de este intervalo: %n, el %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Mediciones antes de este intervalo: %n, del %1 al %2.</numerusform>
            <numerusform>Mediciones antes de este intervalo: %n, del %1 al %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Mediciones después de este intervalo: %n, el %1.</numerusform>
            <numerusform>Mediciones después de este intervalo: %n, el %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Mediciones después de este intervalo: %n, del %1 al %2.</numerusform>
            <numerusform>Mediciones después de este intervalo: %n, del %1 al %2.</numerusform>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Error al cargar el archivo %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>No subido</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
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
        <translation>Mediciones sin conexión</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Los datos de la medición eran erróneos y no se pueden calcular.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>¿Eliminar la medición?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Error al guardar el archivo %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>No se puede escribir la imagen del dedo %1. La medición sigue como estaba.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>No había ninguna medición esperando a subirse.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>Se subieron %1 de %2 mediciones.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Modo de tensión</translation>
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
        <translation>Espere mientras se exportan los fotogramas</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Número total de archivos: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espacio libre: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Seleccione una carpeta para guardar el vídeo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Error al exportar los fotogramas del archivo «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>¿Eliminar el archivo?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Los fotogramas se guardaron en la carpeta %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Seleccione una carpeta para guardar los fotogramas</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Archivos de %1 (*.gmd);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar sectores</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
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
        <translation>Energía (C), ×10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media de luminiscencia</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruido interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Posición del histograma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energía de descarga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolínea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Todos los sectores</translation>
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
        <translation>Anchura de la luminiscencia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Guardar imagen del dedo</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>No se pudo escribir el archivo CSV.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Área&lt;/b&gt; – cantidad de cuantos de luz generados por el sujeto, en unidades informáticas (píxeles).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Área (C)&lt;/b&gt; – relación entre el área de luminiscencia del ORA-grama y el área de luminiscencia del cilindro de calibración (para un sector o la imagen completa).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Área normalizada&lt;/b&gt; – relación entre el área del ORA-grama y el área del óvalo interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensidad&lt;/b&gt; – energía media de la emisión de luz en unidades informáticas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Ruido interior&lt;/b&gt; – cantidad de luz dentro del contorno interior del ORA-grama, característica de la actividad del organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energía&lt;/b&gt; – energía de la luz en 10&lt;sup&gt;-2&lt;/sup&gt; julios.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energía (C)&lt;/b&gt; – energía corregida según el tamaño angular de los sectores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficiente de entropía)&lt;/b&gt; – relación entre el contorno exterior del ORA-grama y el contorno interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;CF (coeficiente de forma)&lt;/b&gt; – se calcula con la fórmula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, donde L es la longitud del contorno exterior del ORA-grama y S es el área del ORA-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normas de los parámetros calculados para un sector o la imagen completa.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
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
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Buscar hacia delante</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Buscar hacia atrás</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivel de negro [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ganancia [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energía de descarga [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frecuencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivel de potencia [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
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
        <translation>Añadir</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>¿Eliminar la etiqueta?</translation>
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
        <translation>Julios</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Ningún navegador web pudo abrir la página. Abra usted mismo esta dirección:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>La fecha de nacimiento %1 es posterior a hoy.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Ningún reproductor de vídeo pudo abrir el vídeo. Abra este archivo usted mismo:</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Compruebe que ambos dedos están colocados correctamente: los tamaños de las imágenes son demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Compruebe que los dedos (%1 y %2) se presionan con la misma fuerza y en la posición correcta: los tamaños de las imágenes son demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Compruebe la presión y la posición correcta de los dedos (%1) sobre el electrodo. El tamaño de la elipse inscrita del pulgar no debe ser menor que el de los demás dedos.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Compruebe la presión y la posición correcta de los dedos índice, medio y anular (%1) sobre el electrodo. Los tamaños de las elipses inscritas deben ser casi iguales.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Compruebe la presión y la posición correcta de los dedos (%1) sobre el electrodo. El tamaño de la elipse inscrita del meñique no debe ser mayor que el de los demás dedos.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Compruebe la posición vertical de la línea azul del dedo o los dedos (%1).</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>izquierda y derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
</context>
</TS>
