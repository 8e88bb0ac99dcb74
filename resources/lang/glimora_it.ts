<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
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
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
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
        <translation>Equilibrio degli organi</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Squilibrio degli organi, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Equilibrio sinistro</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Equilibrio destro</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Numero di organi in squilibrio a sinistra</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Numero di organi in squilibrio a destra</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Potenza del numero di organi in squilibrio</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Predominanza energetica a sinistra</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Predominanza energetica a destra</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Numero di organi in squilibrio, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Energia media di squilibrio,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Aumentato</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Eccessivo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Ridotta</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Elevata</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Forte predominanza della mano sinistra</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Media predominanza della mano sinistra</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Media predominanza della mano destra</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Forte predominanza della mano destra</translation>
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
        <translation>Ottimale</translation>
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
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Elevato</translation>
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
        <translation>Impossibile scrivere il file delle impostazioni %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>il testo scritto è incompleto; il disco potrebbe essere pieno</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Mostra informazioni di debug</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Documento di sessione da aprire</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>GG</translation>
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
        <translation>Impossibile scrivere nella cartella dei dati %1. Impostazioni, log, cache e login memorizzato non vengono conservati; il programma prosegue senza di essi.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Le modifiche restano valide fino alla chiusura del programma. Verranno salvate con la modifica successiva o alla chiusura del programma, non appena il file potrà essere scritto.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Dettagli della vista energetica</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Passare il mouse su ciascuna immagine della vista energetica per selezionare un organo o un sistema da visualizzare.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Mostra vista equilibrata</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Passare il mouse su ciascun chakra per vederne la descrizione</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Prima - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Dopo - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salva campo energetico</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energetico)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakra)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Confronta chakra</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Confronta campi</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Tutti i sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo fisico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emotivo</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intellettuale</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostra da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor di script</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Digitare per cercare un parametro...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Esegui tutto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Script (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Impossibile leggere il documento di sessione %1; viene escluso.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>L&apos;output è stato troncato dopo %1 righe.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Il documento è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Apri script</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Salva script</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossibile aprire &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Impossibile scrivere nel file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Script interrotto: è stato eseguito per più di %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Script interrotto.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Eccezione non gestita alla riga %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Risultati per %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Errore nel calcolo dei dati. Riprovare.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>La fotocamera non ha risposto in tempo. Controllarne il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posizione errata del cilindro di titanio.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossibile calibrare il dispositivo.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Calibrazione non riuscita. Controllare il collegamento del cavo di calibrazione e riprovare. Se il problema persiste, contattare il rappresentante locale.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Impossibile scrivere la misurazione di calibrazione %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Impostazioni di acquisizione</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posizione dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostra settori</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Reimposta posizione dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Rumore interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raggio dell&apos;area di analisi</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri del dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispositivo non collegato</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Nessuna</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Elenco schede</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Aggiungi scheda</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtra per etichetta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Incolla misurazione</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetta vuota</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifica etichette...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Eliminare l&apos;utente &lt;b&gt;%1&lt;/b&gt;?</translation>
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
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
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
        <translation>Numero del chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nome del chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nome del centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proiezione sul piano fisico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Parole chiave</translation>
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
        <translation>Senso governato</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspetti psicologici</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspetti fisici</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestazioni funzionali</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effetto del lavoro con il chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Colore alternativo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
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
        <translation>rosso</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Estremità della colonna vertebrale tra ano e genitali, zona del perineo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>forza vitale, potenza, resistenza</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia della Terra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfatto</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>sicurezza, prudenza, pazienza</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>ghiandole surrenali, scheletro, colonna vertebrale</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>funzioni motorie, resistenza</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>rafforzamento dell&apos;immunità</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>apparato riproduttivo, zona pelvica</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm sotto l&apos;ombelico, all&apos;altezza dell&apos;osso pubico</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attrattiva, creatività materiale</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia vitale</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gusto</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>passione, autostima, paura</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>apparato digerente, intestino</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>potenza sessuale, volontà di distruzione</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>crescita spirituale</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>ghiandole surrenali, ossa, denti, unghie</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm sopra l&apos;ombelico, plesso solare</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volontà, perseveranza, forza, determinazione</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralità</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>espressione di sé, autoaffermazione</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>stomaco, pancreas, ghiandole escretorie</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>coordinazione dei movimenti</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>aumento della vitalità</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>pancreas, fegato, apparato digerente</translation>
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
        <translation>centro del torace</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amore, gentilezza, compassione, armonia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amore</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organi tattili</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>dovere, responsabilità, empatia</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>sistema cardiovascolare, circolazione sanguigna</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>amore per sé stessi e per gli altri</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>controllo dei sentimenti e delle emozioni</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base del collo, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creatività, armonia, compostezza, autorealizzazione</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Etere</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creatività</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>udito</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>emozioni, ispirazione, creazione</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>midollo spinale, gola, collo</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>respirazione, sospiro ed emissione di suoni</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>calma, purezza, chiarezza</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>tiroide, collo, gola, voce</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>il centro del cervello, epifisi</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>saggezza, volontà</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuizione</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuizione</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>ragione, volontà, intelletto, logica</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>cervello, ipofisi, ipotalamo</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>capacità di creare visioni</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>comprensione dell&apos;essenza delle cose</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>ipofisi ed epifisi</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>sommità del capo, vertice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percezione cosmica, superconsapevolezza, unità</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volontà, coscienza, creatività</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente collettiva</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>spiritualità, saggezza, illuminazione</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>cervello, epifisi, pelle</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>pensiero astratto e filosofico superiore</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>acquisizione di capacità di superconsapevolezza</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>ipotalamo, cervello, emisfero cerebrale destro</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Centro del sistema nervoso %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centri del sistema nervoso autonomo (centri SNA)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; apparato riproduttivo, zona pelvica, gambe, intestino crasso, reni, vescica.&lt;br&gt;&lt;b&gt;Aspetti psicologici:&lt;/b&gt; sicurezza, sopravvivenza, stabilità, pazienza, bisogni materiali.&lt;br&gt;2. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; ghiandole surrenali, ossa, denti, unghie, intestino tenue, zona lombare.&lt;br&gt;&lt;b&gt;Aspetti psicologici:&lt;/b&gt; passione, autostima, paura, sessualità, rapporti con gli altri.&lt;br&gt;3. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; pancreas, fegato, apparato digerente, stomaco, cistifellea, milza.&lt;br&gt;&lt;b&gt;Aspetti psicologici:&lt;/b&gt; espressione di sé, autoaffermazione, volontà, potere personale.&lt;br&gt;4. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; sistema cardiovascolare, circolazione sanguigna, polmoni, timo, braccia.&lt;br&gt;&lt;b&gt;Aspetti fisici:&lt;/b&gt; ritmo cardiaco, pressione sanguigna, respirazione.&lt;br&gt;5. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; tiroide, collo, gola, voce, vie respiratorie superiori.&lt;br&gt;&lt;b&gt;Aspetti psicologici:&lt;/b&gt; emozioni, ispirazione, creazione, comunicazione.&lt;br&gt;6. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; ipofisi ed epifisi, occhi, orecchie, naso.&lt;br&gt;&lt;b&gt;Aspetti psicologici:&lt;/b&gt; ragione, volontà, intelletto, logica, intuizione.&lt;br&gt;7. &lt;b&gt;Organi e sistemi controllati:&lt;/b&gt; ipotalamo, cervello, emisfero cerebrale destro, sistema nervoso centrale.&lt;br&gt;&lt;b&gt;Aspetti psicologici:&lt;/b&gt; spiritualità, saggezza, integrità della personalità.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Approccio psicosomatico. Collegamento tra lo stato energetico degli organi e lo stato psicologico.&lt;br&gt;La dimensione di un centro nel grafico indica la sua energia; l&apos;equilibrio tra la sua parte sinistra e destra indica quanto uniformemente viene spesa tale energia.&lt;br&gt;Le fasce del grafico: grigio o verde - norma; giallo - deviazione media; rosso - deviazione elevata.&lt;br&gt;Il lato sinistro riflette la vita sociale (estroversione), il lato destro la vita privata (introversione).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Rosso&lt;/font&gt;&lt;br&gt;Introversione estrema: paura del futuro, insicurezza.&lt;br&gt;Estroversione estrema: avidità, ricerca della sicurezza materiale.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Arancione&lt;/font&gt;&lt;br&gt;Introversione estrema: senso di colpa, scarsa autostima.&lt;br&gt;Estroversione estrema: dipendenza dal piacere e dall&apos;approvazione altrui.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Giallo&lt;/font&gt;&lt;br&gt;Introversione estrema: insicurezza, mancanza di volontà.&lt;br&gt;Estroversione estrema: ricerca di potere e controllo.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Verde&lt;/font&gt;&lt;br&gt;Introversione estrema: solitudine, sentimenti chiusi.&lt;br&gt;Estroversione estrema: sacrificio di sé, dipendenza dalle relazioni.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Azzurro&lt;/font&gt;&lt;br&gt;Introversione estrema: difficoltà a esprimersi.&lt;br&gt;Estroversione estrema: loquacità, imposizione della propria opinione.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blu&lt;/font&gt;&lt;br&gt;Introversione estrema: chiusura nelle proprie idee.&lt;br&gt;Estroversione estrema: eccessiva razionalità, sfiducia nell&apos;intuizione.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Introversione estrema: distacco dal mondo.&lt;br&gt;Estroversione estrema: fanatismo, perdita del contatto con la realtà.</translation>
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
        <translation>Asimmetria</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energia media</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Info centro nervoso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Info chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Verso gli altri</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vita sociale</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Estroverso</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Verso sé stessi</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emozioni interiori</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introverso</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Nessun campo energetico</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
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
        <translation>Creata (durata)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Tipo di misurazione</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Molto basso&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Basso&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Ottimale&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Alto&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Molto alto&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caratteristiche neurodinamiche</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma dell&apos;area</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamica</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Rimuovere dal confronto?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Caricamento... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Confronto %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Riserva energetica</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Confronto %1 - grafici</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Confronto %1 - diagrammi</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Confronto %1 - nuvola</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Confronta campo energetico</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagramma di confronto</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilibrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Confronta campi</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Confronto %1 - statistiche</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Confronta parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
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
        <translation>Medio</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia sinistra</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontale</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia destra</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Allineamento dei chakra</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Allineamento dei centri nervosi</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Rapporto di confronto</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 non viene confrontato: il suo documento non è stato scaricato.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 non viene confrontato: il suo documento non è leggibile (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 non viene confrontato: non contiene serie.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 non viene confrontato: è stato misurato offline e non è stato analizzato.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 non viene confrontato: non ha risultati di un&apos;analisi.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 viene confrontato senza: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 non contiene immagini.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Per confrontare le sessioni, scegli due o più sessioni dello stesso tipo in un elenco di sessioni e premi lì &quot;Confronta&quot;. Sono elencate qui, per tipo.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Aggiungi almeno un’altra sessione di questo tipo per confrontarla.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 non è un documento di sessione: manca il nodo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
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
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione dell&apos;energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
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
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organo</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energia S</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Fattore di forma S</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Fattore di forma D</translation>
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
        <translation>La cartella dati %1 è in uso dal programma in esecuzione come processo %2. Questo avvio gli è stato passato.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>La cartella dati %1 è in uso dal programma in esecuzione come processo %2 su %3. Solo un programma può lavorare con una cartella dati: chiudere prima quello.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>GG</translation>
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
        <translation>Filtro per data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configurazione dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Immagine non filtrata</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostra centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostra spettro filtrato</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Connessione in corso... Attendere.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro antirumore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Leggi parametri</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Serie di scansioni</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri del dispositivo</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non collegato)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispositivo non collegato</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Nessuna</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">File PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Caricamento delle info del dispositivo...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Errore durante il caricamento dei dati</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID chip</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data di attivazione</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data dell&apos;ultima acquisizione</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data dell&apos;ultima calibrazione</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Numero totale di scansioni</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Numero totale di acquisizioni</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventola accesa</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Timeout ventola</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Livello di potenza</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Taglio a sinistra</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>La fotocamera non ha confermato i nuovi parametri. Riprovare.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Esiste già un preset con questo nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Eliminare il preset?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Cuore (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rene</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rene (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Fegato (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostra etichette</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostra titolo</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>L&apos;immagine non è un&apos;immagine PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>L&apos;immagine dichiara una dimensione di %1 x %2 pixel, superiore a quella che può avere un&apos;immagine della fotocamera.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>L&apos;immagine è danneggiata: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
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
        <translation>Associata agli elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Collegata ai seguenti organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Le caratteristiche dello squilibrio possono includere</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Per riequilibrare, l&apos;Ayurveda raccomanda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione dell&apos;energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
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
        <translation>aria ed etere (spazio)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>movimento, compresi respirazione, circolazione e impulsi nervosi</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, cervello, cosce, ossa, rene, vescica, pancreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>ansia, insonnia, pelle secca e disturbi digestivi</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>cibi caldi e nutrienti, routine e pratiche che favoriscono radicamento e rilassamento</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fuoco e acqua</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestione, metabolismo e produzione di energia</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino tenue, fegato, milza, cistifellea, rene, cuore, pancreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilità, infiammazione, acidità e problemi della pelle</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>cibi rinfrescanti e lenitivi, consapevolezza e attività che favoriscono uno stato di calma e compostezza</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terra e acqua</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>struttura e lubrificazione del corpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomaco, polmoni, pericardio, triplice riscaldatore, vescica, pancreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargia, aumento di peso, congestione e disturbi respiratori</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>cibi caldi e leggeri, esercizio fisico regolare e attività che favoriscono stimolazione e calore</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>L&apos;Ayurveda, antico sistema di medicina nato in India, riconosce tre energie fondamentali, o dosha: Vata, Pitta e Kapha. Ogni dosha è una combinazione di due dei cinque elementi e governa funzioni proprie del corpo e della mente. Ogni persona nasce con una proporzione unica dei tre dosha, la costituzione chiamata Prakriti. Quando i dosha si allontanano da questo equilibrio naturale, si ritiene che lo squilibrio causi problemi di salute.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione dell&apos;energia</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Info dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Il servizio non ha inviato dati validi.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Modifica documento</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Giustifica</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Impossibile stampare il documento.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Il rapporto è stato modificato.
Salvarlo come PDF prima di chiudere?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Modifica immagine del dito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Modifica ellisse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Reimposta ellisse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Modifica misurazione offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Impossibile scrivere l&apos;immagine del dito %1. L&apos;immagine resta com&apos;era.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Le immagini delle dita modificate non sono ancora state salvate.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Impossibile scrivere il file della misurazione %1: %2
Le immagini modificate restano: salvarle di nuovo o chiudere senza salvare.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Applica stile</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della scansione energetica</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma dell&apos;area</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Mostra diagramma ottimale dell&apos;area</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energetico</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Organo</translation>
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
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Per usare la musica individuale è necessario disporre di Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Mostra vista equilibrata</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Mostra diagramma energetico ottimale</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostra diagramma dell&apos;area</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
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
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Energia degli organi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Livelli di energia</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Equilibrio sinistra - destra (simpatico - parasimpatico)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma dell&apos;area</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia degli organi</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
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
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Passare il mouse per vedere la descrizione</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Per usare la musica individuale è necessario disporre di Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Come interpretare?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva energetica</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salva campo energetico</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energetico)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagramma dell&apos;area)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagramma energetico)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilibrio %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia degli organi)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilibrio degli organi)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Impossibile scrivere queste immagini:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salva musica</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musica)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>File MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Creazione di musica basata sull&apos;allineamento di questo centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Creazione di musica basata sull&apos;allineamento di questo chakra</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Impossibile scrivere la musica: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Conclusioni)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(prodotti)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Qui è possibile vedere la distribuzione effettiva dei settori di ogni dito facendo clic su un dito qualsiasi: si aprirà una finestra a comparsa.&lt;br&gt;&lt;br&gt;Fare clic sul pulsante della tavolozza (nell&apos;angolo in alto a sinistra della finestra a comparsa) per vedere l&apos;immagine grezza in scala di grigi.&lt;br&gt;Questa modalità usa 256 livelli, quindi per l&apos;analisi visiva è molto più informativa della modalità a colori con soli 10 livelli.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Questa scheda serve per la valutazione visiva del bagliore, allo scopo di individuare emissioni anomale.&lt;br&gt;&lt;br&gt;La luce intorno al modello del corpo non è una fotografia: è una proiezione dei settori di tutte e dieci le immagini delle dita sulle zone del corpo che i settori rappresentano, disegnata in colori artificiali. Le viste sinistra e destra mostrano i due lati, la vista centrale il fronte.&lt;br&gt;&lt;br&gt;Cercare i punti in cui il bagliore è molto più stretto o molto più ampio che nel resto del corpo, le interruzioni del contorno e i singoli punti luminosi. Passare il mouse su una parte del bagliore per vedere da quale settore del dito proviene; fare clic per aprire quel dito.&lt;br&gt;&lt;br&gt;Il numero nel titolo è l&apos;energia della vista frontale in 10&lt;sup&gt;-2&lt;/sup&gt; Joule. Le immagini grezze in scala di grigi delle dita si trovano nella scheda &quot;Dita&quot;.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Il programma &quot;Equilibrio Yin – Yang&quot; riguarda i 12 meridiani energetici secondo la Medicina Tradizionale Cinese (MTC).&lt;br&gt;&lt;br&gt;Ogni meridiano è alimentato da settori delle immagini delle dita: i settori della mano sinistra danno il lato sinistro del meridiano, quelli della mano destra il lato destro. Selezionare un meridiano nell&apos;elenco per vederne il percorso sul corpo, i settori delle dita e la descrizione.&lt;br&gt;&lt;br&gt;Per ogni meridiano sono indicati due valori, tra parentesi dopo il nome e come i due quadrati che lo precedono: l&apos;energia (il quadrato sinistro), l&apos;energia media dei suoi settori in 10&lt;sup&gt;-2&lt;/sup&gt; Joule, e l&apos;equilibrio (il quadrato destro), quanto sono vicine le energie del lato sinistro e destro, dove 100% significa uguali.&lt;br&gt;&lt;br&gt;Un meridiano con settori su una sola mano non ha un secondo lato da confrontare, quindi non mostra l&apos;equilibrio e il suo quadrato destro resta vuoto.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>In questa scheda sono riportati i parametri integrali dell&apos;intera scansione. Sono disponibili per le scansioni complete e per le scansioni dello stress.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – la tensione del sistema nervoso: &quot;Calmo&quot; da 0,0 a 2,0, &quot;Ottimale&quot; da 2,0 a 3,0, &quot;Aumentato&quot; da 3,0 a 4,0, &quot;Alto&quot; da 4,0 a 6,0, &quot;Molto alto&quot; da 6,0 a 8,0, &quot;Eccessivo&quot; da 8,0 a 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energia&lt;/b&gt; – la riserva energetica dell&apos;intero organismo: &quot;Bassa&quot; sotto 20, &quot;Ridotta&quot; da 20 a 40, &quot;Ottimale&quot; da 40 a 60, &quot;Elevata&quot; da 60 a 80, &quot;Alta&quot; sopra 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Equilibrio degli organi&lt;/b&gt; – quanto uniformemente l&apos;energia degli organi pari è ripartita tra lato sinistro e destro: &quot;Molto basso&quot; sotto il 40%, &quot;Basso&quot; dal 40% al 70%, &quot;Ottimale&quot; dal 70% al 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Squilibrio degli organi, %&lt;/b&gt; – quale lato predomina e con quale intensità; i valori negativi indicano la mano sinistra, quelli positivi la mano destra: &quot;Ottimale&quot; da -5 a 5, &quot;Medio&quot; da 5 a 10, &quot;Alto&quot; da 10 a 15 in entrambe le direzioni.&lt;br&gt;&lt;br&gt;&lt;b&gt;Numero di organi in squilibrio&lt;/b&gt; – quanti organi hanno più energia a sinistra (barra sinistra) e a destra (barra destra): &quot;Ottimale&quot; fino a 5, &quot;Medio&quot; da 5 a 10, &quot;Alto&quot; sopra 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energia media di squilibrio&lt;/b&gt; – quanto è grande la differenza tra i lati, in 10&lt;sup&gt;-2&lt;/sup&gt; Joule: &quot;Ottimale&quot; fino a 1,5, &quot;Media&quot; da 1,5 a 2,3, &quot;Alta&quot; sopra 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Il valore di ogni organo e sistema si basa sul parametro Area del bagliore: il rapporto tra il bagliore del cilindro di calibrazione e quello del dito.&lt;br&gt;&lt;br&gt;Il cerchio sinistro mostra i settori della mano sinistra, il cerchio destro quelli della mano destra. L&apos;anello verde è l&apos;intervallo ottimale da -1 a 1; i punti al suo interno sono ridotti (sotto -1) o bassi (sotto -2), i punti al suo esterno elevati (sopra 1) o alti (sopra 2). &quot;Mostra diagramma ottimale dell&apos;area&quot; disegna l&apos;intervallo ottimale come riferimento.&lt;br&gt;&lt;br&gt;Un settore molto diverso tra il diagramma sinistro e quello destro indica uno squilibrio dell&apos;organo o sistema corrispondente: confrontare i due lati settore per settore. Le differenze che si ripetono in più scansioni contano più di una singola. Fare clic su un settore per aprire l&apos;immagine del dito.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Il valore di ogni organo e sistema si basa sul parametro Energia (Area * Intensità * Coefficiente di correzione).&lt;br&gt;&lt;br&gt;I valori sono in 10&lt;sup&gt;-2&lt;/sup&gt; Joule: fino a 2 bassa, da 2 a 4 ridotta, da 4 a 6 ottimale, da 6 a 8 elevata, oltre 8 alta. La riserva energetica sotto il diagramma indica quanta energia di riserva ha l&apos;organismo.&lt;br&gt;&lt;br&gt;Come nel diagramma dell&apos;area, il cerchio sinistro è la mano sinistra e il cerchio destro la mano destra; un settore molto diverso tra i due indica uno squilibrio dell&apos;organo o sistema corrispondente.&lt;br&gt;&lt;br&gt;&quot;Mostra diagramma dell&apos;area&quot; sovrappone i valori dell&apos;area ai valori dell&apos;energia. I settori la cui energia è molto superiore a quanto suggerisce l&apos;area sono segnati in giallo, quelli molto inferiori in rosso, gli altri in verde.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Elenco di organi e sistemi che hanno settori su entrambe le mani. Prestare attenzione alle colonne evidenziate e anche alle colonne più alte e più basse, anche se non evidenziate.&lt;br&gt;Colonne attenuate – squilibrio inferiore al 20%, normale.&lt;br&gt;Colonne evidenziate – stato di squilibrio, differenza di energia significativa (oltre il 20%) tra mano sinistra e destra.&lt;br&gt;Uno squilibrio temporaneo può verificarsi per quasi ogni organo o sistema: può essere una normale reazione di adattamento dell&apos;organismo a processi o influenze interne o esterne.&lt;br&gt;Per l&apos;interpretazione è importante vedere i risultati di più scansioni della stessa persona e individuare le colonne che sono spesso o costantemente in squilibrio.&lt;br&gt;Ad esempio, se una colonna è evidenziata solo in 1 scansione su 4, si tratta molto probabilmente di un adattamento temporaneo. Nulla di cui preoccuparsi.&lt;br&gt;Uno squilibrio superiore al 40% è considerato significativo anche se rilevato una sola volta. Il valore effettivo dello squilibrio è visibile nella scheda &quot;Energia degli organi&quot;.&lt;br&gt;&lt;i&gt;&lt;b&gt;Suggerimento&lt;/b&gt;: individuare al massimo 3 organi più squilibrati e concentrarsi su di essi.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Elenco completo di organi e sistemi con i relativi livelli di Energia ed Equilibrio.&lt;br&gt;I valori sono gli stessi della scheda &quot;Equilibrio&quot; e dei diagrammi &quot;Riserva energetica&quot;, più i valori medi per l&apos;intero sistema.&lt;br&gt;Qui è possibile valutare non solo i parametri Energia ed Equilibrio, ma anche eseguire un&apos;analisi visiva del bagliore e vedere quali settori vengono presi in considerazione.&lt;br&gt;Il quadrato sinistro rappresenta il valore di Energia, quello destro il valore di Equilibrio. I valori effettivi sono indicati tra parentesi subito dopo il nome dell&apos;organo o del sistema, nello stesso ordine.&lt;br&gt;Nell&apos;apparato digerente la maggior parte degli organi ha settori su una sola mano, quindi non ha il parametro Equilibrio (poiché non può essere calcolato). Per questi organi è visibile solo il parametro Energia.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Questo grafico dipende dalla data di nascita, poiché tutti e 3 i bioritmi (fisico, emotivo e intellettuale) sono calcolati a partire da essa. Se alla scheda non è assegnata una data di nascita, la scheda Bioritmi non compare nei risultati della scansione.&lt;br&gt;&lt;br&gt;Ogni ciclo ha una propria durata (lunghezza d&apos;onda). È possibile selezionare i mesi per i quali si desidera vedere la previsione.&lt;br&gt;&lt;br&gt;Prestare attenzione ai giorni in cui tutti e 3 i cicli sono al minimo (ipofunzione). Questi giorni possono rappresentare un periodo difficile per la persona. Chiedere alla persona di essere più prudente in quei giorni.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Rapporto energetico)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Impossibile creare la musica: manca il suono %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>La musica è stata salvata in %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>S/D</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Energia più bassa</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Nessun organo o sistema ha un&apos;energia inferiore alla zona ottimale.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Squilibrio maggiore</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Nessun organo pari differisce di oltre il %1% tra lato sinistro e destro.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Nessun organo è in squilibrio.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Numero di organi in squilibrio: %1 sul lato sinistro, %2 sul lato destro.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Nessun organo pari o sistema differisce di oltre il %1% tra lato sinistro e destro.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Questa sessione è stata misurata offline e non è stata analizzata: il servizio ne calcola i risultati quando la sessione viene caricata. Fino ad allora sono mostrate solo le immagini delle dita.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Questa sessione non ha risultati di un&apos;analisi: si ricavano da tutte e dieci le dita, e ne sono state misurate %1.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Questa sessione non ha risultati di un&apos;analisi: il servizio non ne ha ricavato nessuno dalle immagini delle sue dita.</translation>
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
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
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
        <translation>Area</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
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
        <translation>Creata (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Ultime scansioni</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Invia...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Invia a utente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtra per data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtra per tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Taglia per incollare in un&apos;altra scheda</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Incolla misurazione</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Digitare per inserire il testo...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetta vuota</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifica etichette...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminare la misurazione?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Inserire il LOGIN dell&apos;utente %1 a cui inviare la misurazione.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Errore durante l&apos;invio della misurazione.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Login non valido.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Misurazione già inviata.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>La misurazione è stata inviata.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>La nota della misurazione del %1 non è salvata.
Salvarla?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Impossibile salvare la nota della misurazione del %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creata (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Errore durante il caricamento del file di misurazione.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>il documento non è arrivato completo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Scansioni energetiche</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Dall&apos;utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creata (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Scansioni ricevute</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scansione di un dito</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Prima-Dopo</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Scansione di meditazione</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Valore restituito non valido.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>La serie ambientale di %1 iniziata il %2 non è stata caricata: %3 Viene conservata e sarà inviata di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Il tipo di sessione %1 è sconosciuto.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>La serie ambientale di %1 avviata %2 è stata registrata con l&apos;accesso %3. Viene conservata e caricata quando %3 accede.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opzioni di esportazione</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selezionare almeno un parametro e un settore</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Caricamento immagini...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Ridimensiona immagine...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copia immagine negli appunti</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selezionare un&apos;immagine</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Impossibile inserire %1: non è un&apos;immagine e come testo supera %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Vescica</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Vescica (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Colonna cervicale</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Colonna cervicale (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Coccige</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Coccige (W)</translation>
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
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Cuore (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Sistema ormonale</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Sistema ormonale (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Sistema immunitario (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Mascella (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rene</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rene (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Fegato (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Colonna lombare</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Colonna lombare (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Polmoni</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Polmoni (W)</translation>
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
        <translation>Stomaco</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Stomaco (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Colonna toracica</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Colonna toracica (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Rimuovi immagine del dito</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Area interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Rumore interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Area norm.</translation>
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
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Area del contorno esterno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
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
        <translation>Livello di rumore</translation>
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
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Angolo finale</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Indice di contorno iniziale</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice di contorno finale</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pollice destro</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Indice destro</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio destro</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anulare destro</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Mignolo destro</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pollice sinistro</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Indice sinistro</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio sinistro</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anulare sinistro</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Mignolo sinistro</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pollice della mano destra</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Indice della mano destra</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Medio della mano destra</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Anulare della mano destra</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mignolo della mano destra</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pollice della mano sinistra</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Indice della mano sinistra</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Medio della mano sinistra</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Anulare della mano sinistra</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mignolo della mano sinistra</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opzioni del report</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Informazioni su Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma dell&apos;area</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energetico</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani Yin - Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Stato funzionale di organi e sistemi</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Conclusioni e raccomandazioni</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Annidamento oltre %1 livelli.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>L&apos;elemento di primo livello %1 è un valore, non un nodo.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Numero di pixel</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Misurazione interrotta</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Non è stato possibile conservare la misurazione interrotta di %1: %2. Resta dov&apos;è e verrà riproposta al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>È stata trovata una serie ambientale interrotta di %1 (avviata %2, valori registrati: %3). Conservarla come misurazione offline per un caricamento successivo o scartarla?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>È stata trovata una misurazione interrotta di %1 (avviata %2, dita acquisite: %3). Conservarla come misurazione offline per un caricamento successivo o scartarla?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valore restituito non valido</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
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
        <translation>Etichette [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Aggiungi etichette</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>La serie è più breve dell’intervallo: non è stata aggiunta alcuna etichetta.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervallo etichette</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Italiano</translation>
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
        <translation>Medio</translation>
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
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Non serve la connessione?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Lavora offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Elimina il mio account</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Si sta usando una versione obsoleta del software %1. Aggiornare %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Il servizio ha rifiutato l&apos;accesso (errore %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Impossibile inizializzare l&apos;origine dati: l&apos;indirizzo del servizio &quot;%1&quot; non è valido (impostazione %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>L&apos;accesso è stato annullato.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Il servizio non ha risposto in tempo. Riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Scala manuale</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Esci</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salva informazioni di debug...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevute</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Carica misurazioni offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Video registrati</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Visualizza informazioni di debug...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Regola dispositivo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Arrestare la misurazione.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Impossibile chiudere durante il caricamento.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Apri file...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>File %1 (*.gmd);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salva informazioni di debug</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>File ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Salvataggio delle informazioni di debug</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Attendere. L&apos;operazione potrebbe richiedere alcuni istanti.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Impossibile scrivere le informazioni di debug in %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>È disponibile una nuova versione di %1 (&lt;b&gt;%2&lt;/b&gt;). Scaricarla e installarla ora?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Impossibile avviare il programma di aggiornamento. %1 continua con questa versione.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Le informazioni di debug sono state salvate in %1.</translation>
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
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Riduci scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Salva in CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salva selezione in un nuovo file</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Riduci scala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Stampa selezione</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Posizionare le etichette all&apos;inizio e alla fine delle aree di influenza e delle aree di fondo. Il calcolo valuterà la differenza statistica tra tali aree. Usare il tasto destro del mouse per aggiungere un&apos;etichetta.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Riduci scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Riduci scala Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Ipoattivo / stress geopatogeno</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Rallenta drasticamente, sottrae energia</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Attività bassa</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditazione</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Rallentamento del metabolismo, calma</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Attività normale</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sonno, recupero dell&apos;energia, riposo</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantenimento della normale attività funzionale</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Attività elevata</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Lavoro, attività sportive</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Attivazione del metabolismo</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Iperattivo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Iperattivazione, rapido esaurimento</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomalo</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Variazioni caotiche del livello di stress</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inizio</translation>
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
        <translation>Numero di punti</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Deviazione S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Test t di Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Test U di Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Livello di attività dell&apos;ambiente</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unità rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo di ambiente</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influenza sulla persona</translation>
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
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Riduci scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Salva in CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salva selezione in un nuovo file</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Riduci scala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Stampa selezione</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Lug</translation>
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
        <translation>Ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dic</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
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
        <translation>Deviazione dell&apos;area</translation>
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
        <translation>Area media</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Il livello della psicodinamica</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caratteristiche neurodinamiche</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predominanza dei processi di eccitazione</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predominanza dei processi di inibizione</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Psicodinamica stabile. Il sistema nervoso è forte: lo stato è armonioso e costante, e molto probabilmente la persona è soddisfatta della vita.&lt;br&gt;- L&apos;attenzione è concentrata su un compito e un obiettivo.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Psicodinamica mobile. La persona è impegnata in più compiti contemporaneamente che costano energia, in troppi compiti, o in pochi compiti significativi che spingono l&apos;attenzione in direzioni diverse.&lt;br&gt;- Anche l&apos;affaticamento mentale o fisico può impedire alla persona di concentrarsi a lungo.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Psicodinamica instabile. La labilità è elevata e il sistema nervoso è debole: la persona è molto nervosa, obiettivi e pensieri saltano dall&apos;uno all&apos;altro.&lt;br&gt;- L&apos;ansia è elevata; sono possibili deconcentrazione o panico.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Il livello di autorealizzazione dell&apos;individuo.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilità della percezione sociale di sé, comfort dell&apos;ambiente sociale.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controllo situazionale.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilità emotiva.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilità alla comunicazione.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilibrio conscio-subconscio.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Il livello di concentrazione intellettuale.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Una persona sicura di sé con un obiettivo preciso.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Un bisogno di mostrarsi o dimostrare qualcosa a troppe persone o in troppe cose.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Molto insicuro: preoccupato di come gli altri vedono la persona, o in preda al panico per i cambiamenti nella vita.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Rilassato e fiducioso; a proprio agio nell&apos;ambiente, con un obiettivo preciso.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Diversi compiti ugualmente essenziali continuano a cambiare i piani della persona.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stress dovuto alla perdita del senso di sicurezza o a cambiamenti globali nella vita.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>In pace: non serve alcun controllo, o solo il controllo di una situazione precisa.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Troppi cambiamenti contemporaneamente, o eventi casuali pesano molto.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panico per una paura irrazionale o per eventi avversi fuori controllo.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Soddisfatto del contatto emotivo; l&apos;attenzione è rivolta a persone precise.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Un temperamento mobile, oppure diversi oggetti di emozione contemporaneamente.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Stress grave, panico o stato psico-emotivo instabile.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Armonioso: nessun bisogno di comunicare, ma nemmeno riluttanza.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Un conflitto tra il bisogno di comunicare e il non sentirsi pronti a farlo.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Un forte conflitto tra il bisogno di comunicare e il non sentirsi pronti a farlo, fino al panico.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Armonia e calma; nessuna decisione che richieda intuizione.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Ansia per un pericolo percepito ma non localizzabile, o per troppe cose inquietanti.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Incline ad attacchi di panico; uno stato instabile e ansioso.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Pieno di forze; i compiti intellettuali sono assenti o chiaramente definiti.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Una natura mobile, oppure diversi compiti intellettuali ugualmente importanti.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Deconcentrazione e distrazione causate da stress, malattia o sostanze.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Depresso, o così stanco che l&apos;opinione degli altri non conta più.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Esausto: non restano forze per migliorare il comfort o le relazioni.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Esausto: il controllo situazionale non è possibile.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Stanco, forse depresso; le emozioni non vengono mostrate.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Molto stanco e non pronto a comunicare.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Una paura irrazionale di un oggetto preciso, o la fissazione su una decisione presa senza dati.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Molto stanco e incapace di svolgere lavoro intellettuale.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Un bisogno di dimostrare qualcosa a sé stessi o alle persone vicine.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Un bisogno di comfort per sé e per i propri cari, di solitudine o di contatto fisico.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Un bisogno di gestire e controllare all&apos;interno della famiglia.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>I sentimenti sono rivolti a precise persone vicine.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Un bisogno di comunicare solo con persone vicine o su un argomento preciso.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Anticipare eventi o decidere in condizioni di incertezza in questioni personali; percepire intuitivamente una persona vicina.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Concentrazione intellettuale per scopi personali.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Un bisogno di mostrarsi come specialista o leader nella società.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Un bisogno di un&apos;atmosfera esterna attiva e cordiale, o di un cambiamento di ambiente.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Un bisogno di gestire e controllare nella società.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Un lavoro o un obiettivo di vita dedicato alla cura e all&apos;amore per le persone.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Un bisogno di comunicare con la società.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Anticipare eventi o decidere in condizioni di incertezza sul lavoro o nella società.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Concentrazione intellettuale per scopi lavorativi o socialmente rilevanti.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Iperattività e forte eccitazione emotiva.&lt;br&gt;- Al momento non è possibile un lavoro monotono e concentrato.&lt;br&gt;- Per calmarsi è necessaria un&apos;intensa attività fisica.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Entra in azione facilmente e rapidamente ed è adatto a compiti attivi.&lt;br&gt;- Il lavoro intellettuale concentrato richiede un ambiente tranquillo.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Uno stato fortemente inibito: meditazione o concentrazione profonda, oppure grave affaticamento.&lt;br&gt;- Al momento non è possibile un lavoro rapido e attivo.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Incline a un lavoro sedentario, concentrato e diligente.&lt;br&gt;- Lavora meglio in silenzio e con poche persone intorno.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Uno stato equilibrato.&lt;br&gt;- Affronta qualsiasi compito familiare, attivo o che richieda concentrazione.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>I dati di calibrazione non esistono o sono obsoleti. Procedere alla calibrazione.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Attendere. Elaborazione in background.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventola</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Pulizia automatica</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellisse in alto</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scansione di un dito</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selezionare il dito da scansionare</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posizionare il dito sulla lente del dispositivo e premere la barra spaziatrice o fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie di scansioni</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Inserire il cilindro metallico nella finestra della lente del dispositivo e fare clic su &lt;b&gt;Avvia&lt;/b&gt;. Prima della calibrazione pulire le superfici di vetro con un panno asciutto.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Impossibile trovare il dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Collegare ora il dispositivo al computer.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Calibrazione non riuscita!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Controllare la posizione del cilindro metallico ed entrambe le estremità di contatto del cavo di calibrazione e riprovare. Se questo messaggio compare di nuovo, contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Estrarre l&apos;inserto del cilindro metallico, aerare la zona intorno all&apos;elettrodo di vetro e reinserire l&apos;inserto del cilindro metallico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Il ciclo successivo inizierà tra %n secondo</numerusform>
            <numerusform>Il ciclo successivo inizierà tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Preparazione dei risultati</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Attendere. L&apos;operazione potrebbe richiedere alcuni istanti.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ricalcolo delle dita</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posizionare l&apos;oggetto sulla lente del dispositivo e premere la barra spaziatrice o fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Calcolo e visualizzazione non disponibili in modalità offline. Eseguire la scansione Corvane offline e accedere al software %1 per vedere i risultati.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selezionare la cartella contenente le immagini delle dita</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scansione completata. Fare clic su &lt;b&gt;Analizza&lt;/b&gt; per inviare.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Attendere %1 secondi...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posizionare il &lt;b&gt;%1&lt;/b&gt; sulla lente del dispositivo e premere la barra spaziatrice o fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Errore nel calcolo dei dati. Riprovare.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Arrestare la misurazione?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Cambiare il dito corrente e ricalcolare?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Rimuovere l&apos;immagine del dito?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventola (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibrazione completata.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>L&apos;emulatore della fotocamera non può essere calibrato: il suo bagliore non segue la potenza. Un&apos;esecuzione verifica solo le sue immagini rispetto ai valori di calibrazione che il servizio fornisce per esso.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Le dita acquisite in questa misurazione non sono ancora state salvate.
Analizzare la misurazione prima di uscire?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>La misurazione non è ancora completa, quindi non può essere analizzata: le dita acquisite finora andranno perse uscendo.
Scartarle e uscire dalla misurazione?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>La serie è ancora in registrazione e non è ancora stata salvata.
Interromperla e salvare ciò che ha registrato?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>La serie sta ancora acquisendo immagini, che non sono ancora state salvate.
Interromperla e conservare le immagini acquisite finora?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Le dita acquisite in questa misurazione non sono ancora state salvate.
Conservare la misurazione per un caricamento successivo prima di uscire?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>La misurazione non è ancora completa e le dita acquisite finora non sono state salvate.
Conservarle come misurazione offline per un caricamento successivo?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>La serie si è interrotta prima di registrare qualcosa, quindi non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>La serie non ha ancora registrato nulla, quindi non c&apos;è niente da salvare.
Vuoi interromperla e uscire?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>La serie è terminata, quindi l&apos;etichetta non è stata aggiunta.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analizza (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Immagini acquisite: %1 delle %n necessarie all&apos;analisi.</numerusform>
            <numerusform>Immagini acquisite: %1 delle %n necessarie all&apos;analisi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nuova misurazione</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Inserire il nome della persona o dell&apos;ambiente:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Inserire nome, data di nascita e sesso di un utente esistente esattamente come appaiono nel proprio account. Se per un nuovo utente si compilano i campi &quot;Lavora offline&quot;, al prossimo accesso verrà creato automaticamente un nuovo profilo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Iniziare a digitare il testo...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Scegliere il tipo di scansione:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scansione di un dito</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importa vecchie</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>La scansione è stata salvata. Per vedere i risultati, accedere al software e fare clic su &lt;b&gt;Carica&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Arrestare la misurazione.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dito</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiche)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del Cuore</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dei Polmoni</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del Fegato</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin della Milza</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dei Reni</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del Pericardio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang dell&apos;Intestino tenue</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang dell&apos;Intestino crasso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang della Cistifellea</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang dello Stomaco</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del Triplice riscaldatore</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang della Vescica</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascolare</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Cuore (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rene</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rene (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Fegato (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Polmoni</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Polmoni (W)</translation>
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
        <translation>Elemento: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- Sistema cardiovascolare&lt;br /&gt;- Corteccia cerebrale&lt;br /&gt;- Ipotalamo e ipofisi&lt;br /&gt;- Organi vegetativi&lt;br /&gt;- Sudorazione, percezione degli odori&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;Governa la circolazione sanguigna, i vasi e la mente. Gli squilibri si manifestano con palpitazioni, sonno agitato, ansia ed eccitabilità. In equilibrio dona gioia, chiarezza di pensiero e calma.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Elemento: Metallo&lt;br /&gt;Controllo:&lt;br /&gt;- Apparato respiratorio&lt;br /&gt;- Pelle e peli&lt;br /&gt;- Naso e gola&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Squilibri fisici: tosse, fiato corto, raffreddori frequenti, pelle secca. Squilibri emotivi: tristezza, dolore, chiusura. In equilibrio: respiro profondo, apertura e capacità di lasciar andare.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Elemento: Legno&lt;br /&gt;Controllo:&lt;br /&gt;- Fegato e produzione di bile&lt;br /&gt;- Muscoli e tendini&lt;br /&gt;- Occhi e vista&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Squilibri fisici: tensione muscolare, mal di testa, problemi di digestione e di vista. Squilibri emotivi: rabbia, irritabilità, frustrazione. In equilibrio: flessibilità, pianificazione e determinazione.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Elemento: Terra&lt;br /&gt;Controllo:&lt;br /&gt;- Milza e pancreas&lt;br /&gt;- Digestione e assimilazione&lt;br /&gt;- Tessuto connettivo&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Squilibri fisici: digestione debole, affaticamento, pesantezza, gonfiore. Squilibri emotivi: preoccupazione, rimuginio. In equilibrio: stabilità, concentrazione e cura.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Elemento: Acqua&lt;br /&gt;Controllo:&lt;br /&gt;- Reni e apparato urinario&lt;br /&gt;- Ossa, denti e udito&lt;br /&gt;- Apparato riproduttivo&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Squilibri fisici: dolore lombare, estremità fredde, stanchezza, problemi di udito. Squilibri emotivi: paura, insicurezza. In equilibrio: resistenza, volontà e vitalità.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Elemento: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- Protezione del cuore&lt;br /&gt;- Circolazione e funzione sessuale&lt;br /&gt;- Relazioni emotive&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Squilibri fisici: oppressione al petto, disturbi circolatori. Squilibri emotivi: vulnerabilità, difficoltà nelle relazioni. In equilibrio: calore, apertura e fiducia.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Elemento: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- Intestino tenue&lt;br /&gt;- Separazione del puro dall&apos;impuro&lt;br /&gt;- Spalle e collo&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Squilibri fisici: gonfiore addominale, scarso assorbimento, dolore a spalle e collo. Squilibri emotivi: confusione, indecisione. In equilibrio: giudizio chiaro e discernimento.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Elemento: Metallo&lt;br /&gt;Controllo:&lt;br /&gt;- Intestino crasso&lt;br /&gt;- Eliminazione&lt;br /&gt;- Pelle, naso e denti&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Squilibri fisici: stitichezza o diarrea, problemi della pelle, disturbi dei seni paranasali. Squilibri emotivi: attaccamento, ostinazione. In equilibrio: lasciar andare e rinnovamento.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Elemento: Legno&lt;br /&gt;Controllo:&lt;br /&gt;- Cistifellea e bile&lt;br /&gt;- Fianchi del corpo e articolazioni&lt;br /&gt;- Sonno&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Squilibri fisici: digestione dei grassi, mal di testa alle tempie, rigidità articolare. Squilibri emotivi: indecisione, risentimento. In equilibrio: coraggio e buon giudizio.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Elemento: Terra&lt;br /&gt;Controllo:&lt;br /&gt;- Stomaco&lt;br /&gt;- Appetito e digestione&lt;br /&gt;- Parte anteriore del corpo&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Squilibri fisici: bruciore di stomaco, nausea, alterazioni dell&apos;appetito. Squilibri emotivi: ansia, insoddisfazione. In equilibrio: radicamento e appagamento.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Elemento: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- Temperatura corporea&lt;br /&gt;- Metabolismo dell&apos;acqua&lt;br /&gt;- Equilibrio endocrino&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Squilibri fisici: brividi o calore, gonfiore, disturbi ormonali. Squilibri emotivi: sopraffazione, mancanza di armonia. In equilibrio: adattabilità e armonia interiore.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Elemento: Acqua&lt;br /&gt;Controllo:&lt;br /&gt;- Vescica&lt;br /&gt;- Schiena e colonna vertebrale&lt;br /&gt;- Sistema nervoso autonomo&lt;br /&gt;- Max – 15-17 h&lt;!-- sep --&gt;Squilibri fisici: mal di schiena, minzione frequente, tensione lungo la colonna vertebrale. Squilibri emotivi: irrequietezza, gelosia. In equilibrio: perseveranza e calma.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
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
        <translation>Dimensioni pagina</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Mostra numeri di pagina</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posizione verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posizione orizzontale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pollici)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pollici</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selezionare un&apos;immagine</translation>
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
        <translation>Dita</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della scansione energetica</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analisi della scansione energetica)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Selezionare almeno un&apos;opzione</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Impossibile aprire l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>L&apos;immagine dichiara %1 x %2 pixel, più dei %3 milioni di pixel che un&apos;immagine può avere.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>L&apos;immagine è danneggiata o troncata.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Generale&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome file&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Info utente&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sesso&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data di nascita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiungi una nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Distribuzione dell&apos;energia</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Centri energetici</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Elenco vuoto</translation>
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
        <translation>Spazio libero su disco insufficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 richiede altro spazio libero. Liberare spazio su disco eliminando file vecchi o non necessari.

Spazio libero %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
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
        <translation>Byte</translation>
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
        <translation>Errore</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo collegato</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Connessione all&apos;host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Connessione remota stabilita</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Connessione remota chiusa</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Impostazione dei parametri di elaborazione dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lettura byte... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Scrittura byte... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Impossibile raggiungere il servizio di inoltro su %1 (%2). Controllare la connessione a Internet e che nessun firewall o proxy blocchi %3; seguiranno nuovi tentativi.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>la connessione è stata chiusa</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Impossibile creare le immagini delle pagine.</translation>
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
        <translation>Larghezza immagine</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altezza immagine</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Ridimensiona immagine</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Impossibile scrivere il file CSV.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>S</translation>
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
        <translation>Ogni secondo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Ogni %1 secondi</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Impossibile creare la misurazione sul server, contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Il server ha rifiutato di creare la misurazione (errore %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Errore di connessione al server.
Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Il server non ha accettato l&apos;immagine del dito (errore %1). Eseguire di nuovo la scansione del dito.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Impossibile salvare l&apos;immagine del dito nella cartella della cache.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Impossibile creare il registro della serie %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Registrazione video interrotta: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Impossibile avviare la registrazione video: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Impossibile completare il video: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Impossibile scrivere la misurazione in %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Impossibile scrivere l&apos;immagine del dito %1: %2. Il dito non è stato acquisito; eseguire di nuovo la scansione quando ci sarà spazio sul disco.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Impossibile scrivere il registro della serie %1: %2. La serie non è stata avviata.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Impossibile scrivere il registro della serie %1: %2. La serie è stata interrotta; le righe registrate prima vengono conservate.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Impossibile scrivere la misurazione in %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>La serie non è stata caricata: %1 Viene conservata tra le misurazioni offline per un caricamento successivo.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Non è stato possibile analizzare l&apos;immagine della fotocamera, quindi non è stato acquisito nulla. Controllare il collegamento della fotocamera e ripetere la scansione.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Impossibile scrivere il registro della misurazione %1. La misurazione non è stata avviata.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>La cartella %1 non contiene immagini che questa sessione possa importare.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Non è stato possibile correggere nemmeno il registro della misurazione: dopo un arresto anomalo, la misurazione proposta potrebbe differire da questa.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Impossibile scrivere il registro della misurazione %1. Il dito non è stato acquisito; eseguire di nuovo la scansione quando ci sarà spazio sul disco.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Anche il registro della misurazione %1 non si è potuto correggere: non vi si scrive più nulla e nessun dito viene acquisito finché non può essere riscritto. Salvi la misurazione per conservare le dita acquisite.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selezionare dall&apos;elenco:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo selezionato:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Il dispositivo non è collegato al momento.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selezionare un dispositivo adatto</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Viene aperto il primo dispositivo trovato da questa connessione.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Qualsiasi dispositivo</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Inserire il nome della cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selezionare una cartella valida</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Il file è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Impossibile salvare la sessione; la finestra rimane aperta.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Tagliare la selezione?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Il server ha rifiutato la misurazione (codice %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Impossibile leggere la risposta del server.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Login o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata, riprovare.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Icone grandi nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista semplice</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri dei grafici</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduazione</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostra secondi</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostra punti</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Colore delle etichette</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Colore di selezione</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Condividi immagine</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Errore durante la condivisione.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Messaggio inviato.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Inserire l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Inserire l&apos;indirizzo e-mail del destinatario.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Indirizzo e-mail non valido.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>impossibile visualizzare la sessione</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Seleziona carattere</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervallo di date:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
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
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo fisico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emotivo</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intellettuale</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Questa persona ha anche sessioni fuori da questo intervallo: la prima il %1, l&apos;ultima il %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Sessioni prima di questo intervallo: %n, il %1.</numerusform>
            <numerusform>Sessioni prima di questo intervallo: %n, il %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Sessioni prima di questo intervallo: %n, dal %1 al %2.</numerusform>
            <numerusform>Sessioni prima di questo intervallo: %n, dal %1 al %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Sessioni dopo questo intervallo: %n, il %1.</numerusform>
            <numerusform>Sessioni dopo questo intervallo: %n, il %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Sessioni dopo questo intervallo: %n, dal %1 al %2.</numerusform>
            <numerusform>Sessioni dopo questo intervallo: %n, dal %1 al %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Regola dispositivo</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Errore durante il caricamento del file %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non caricato</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento in corso...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Misurazioni offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>I dati della misurazione erano errati e non possono essere calcolati.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminare la misurazione?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Errore durante il salvataggio del file %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Impossibile scrivere l&apos;immagine del dito %1. La misurazione resta com&apos;era.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Nessuna misurazione era in attesa di caricamento.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 di %2 misurazioni caricate.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Modalità tensione</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Esporta fotogrammi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Attendere il completamento dell&apos;esportazione dei fotogrammi</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Numero totale di file: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spazio libero: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selezionare una cartella in cui salvare il video</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Errore durante l&apos;esportazione dei fotogrammi del file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>I fotogrammi sono stati salvati nella cartella %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Selezionare una cartella in cui salvare i fotogrammi</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>File %1 (*.gmd);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Visualizza dito</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza contrasto</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostra settori</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Rumore interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Posizione dell&apos;istogramma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia di scarica</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Livello di potenza</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Angolo (gradi)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dito</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Tutti i settori</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interno</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno esterno</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Larghezza del bagliore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salva immagine del dito</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Impossibile scrivere il file CSV.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Area&lt;/b&gt; - quantità di quanti di luce generati dal soggetto in unità informatiche (pixel).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Area (C)&lt;/b&gt; - rapporto tra l&apos;area del bagliore dell&apos;ORA-gramma e l&apos;area del bagliore del cilindro di calibrazione (per il settore o l&apos;immagine intera).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Area normalizzata &lt;/b&gt;- rapporto tra l&apos;area dell&apos;ORA-gramma e l&apos;area dell&apos;ovale interno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensità&lt;/b&gt; - energia media dell&apos;emissione luminosa in unità informatiche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Rumore interno&lt;/b&gt; - quantità di luce nel contorno interno dell&apos;ORA-gramma, caratteristica dell&apos;attività dell&apos;organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; - energia della luce in 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt; - energia corretta in base all&apos;ampiezza angolare dei settori.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (coefficiente di entropia)&lt;/b&gt; - rapporto tra il contorno esterno e il contorno interno dell&apos;ORA-gramma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC (coefficiente di forma)&lt;/b&gt; - si calcola con la formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, dove L è la lunghezza del contorno esterno dell&apos;ORA-gramma e S è l&apos;area dell&apos;ORA-gramma.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme dei parametri calcolati per il settore o l&apos;immagine intera.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Elevato</translation>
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
        <translation>Visualizza log</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Cerca in avanti</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Cerca all&apos;indietro</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Parole intere</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Livello del nero [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Guadagno [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia di scarica [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequenza, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Livello di potenza [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Aggiungi persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifica persona</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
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
        <translation>Joule</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Nessun browser web ha potuto aprire la pagina. Aprire manualmente questo indirizzo:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>La data di nascita %1 è successiva a oggi.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Nessun lettore video è riuscito ad aprire il video. Apri tu stesso questo file:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificare che entrambe le dita siano posizionate correttamente: le dimensioni delle immagini sono troppo diverse.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verificare che %1 e %2 siano premuti con la stessa forza e nella posizione corretta: le dimensioni delle immagini sono troppo diverse.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Controllare la pressione e il corretto posizionamento delle dita della mano %1 sull&apos;elettrodo. La dimensione dell&apos;ellisse inscritta del pollice non deve essere minore di quella delle altre dita.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Controllare la pressione e il corretto posizionamento di indice, medio e anulare della mano %1 sull&apos;elettrodo. Le dimensioni dell&apos;ellisse inscritta devono essere quasi uguali.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Controllare la pressione e il corretto posizionamento delle dita della mano %1 sull&apos;elettrodo. La dimensione dell&apos;ellisse inscritta del mignolo non deve essere maggiore di quella delle altre dita.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Controllare la posizione verticale della linea blu del dito/delle dita della mano %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>sinistra e destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
</context>
</TS>
