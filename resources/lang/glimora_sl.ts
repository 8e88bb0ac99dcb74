<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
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
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Ravnovesje organov</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Neravnovesje organov, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Ravnovesje levo</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Ravnovesje desno</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Število organov v neravnovesju levo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Število organov v neravnovesju desno</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Moč neravnovesja po številu organov</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Prevlada energije levo</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Prevlada energije desno</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Število organov v neravnovesju, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Povprečna energija neravnovesja,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nizek</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalen</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povišan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zelo visok</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomeren</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Povišana</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Močna prevlada leve roke</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Srednje</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Zmerna prevlada leve roke</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Zmerna prevlada desne roke</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Močna prevlada desne roke</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Srednje</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Srednja</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Povišana</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Visoka</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Datoteke z nastavitvami %1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>zapisano besedilo je nepopolno; disk je morda poln</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Prikaži informacije za odpravljanje napak</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Dokument seje, ki naj se odpre</translation>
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
        <translation>LLLL</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>V podatkovno mapo %1 ni mogoče pisati. Nastavitve, dnevnik, predpomnilnik in zapomnjena prijava se ne shranijo; program deluje naprej brez njih.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Vaše spremembe veljajo do konca programa. Shranjene bodo ob naslednji spremembi ali ob zaprtju programa, ko bo datoteko mogoče zapisati.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Podrobnosti energijskih projekcij</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna intenziteta sija</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Z miško se pomaknite nad sliko energijske projekcije, da izberete organ ali sistem.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Prikaži uravnotežen pogled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Z miško se pomaknite nad čakro, da vidite opis</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Pred</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Pred - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Po - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Primerjaj čakre</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Primerjaj polja</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Vsi sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Telesni cikel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Prikaži od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dan</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Urejevalnik skriptov</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvorna koda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Vnesite ime parametra za iskanje...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Zaženi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Zaženi vse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripti (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Vstavi</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Dokumenta seje %1 ni bilo mogoče prebrati; izpuščen je.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Izhod je bil prirezan po %1 vrsticah.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je bil spremenjen.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Odpri skript</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Shrani skript</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>»%1« ni mogoče odpreti</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>V datoteko »%1« ni mogoče pisati</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Skript je bil ustavljen: izvajal se je dlje kot %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Skript je bil ustavljen.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neulovljena izjema v vrstici %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultati za %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Kamera se ni odzvala pravočasno. Preverite njeno povezavo in poskusite znova.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Napačen položaj titanovega valja.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Naprave ni mogoče kalibrirati.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibracija ni uspela. Preverite povezavo kalibracijskega kabla in poskusite znova. Če težava ne izgine, se obrnite na lokalnega zastopnika.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Kalibracijske meritve %1 ni mogoče zapisati: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Nastavitve zajema</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Položaj elipse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ponastavi položaj elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna intenziteta sija</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja intenziteta</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenziteta:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Povprečna intenziteta:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna intenziteta:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenziteta:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Polmer območja analize</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Pridobi sliko</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamično</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Snemaj video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Naprava ni povezana</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Brez</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Seznam kartic</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Vnesite iskalni niz...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Dodaj kartico</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtriraj po oznaki</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Prilepi meritev</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Brez oznake</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Uredi oznake...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Izbrišem uporabnika &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ž</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Številka čakre</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Ime čakre</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Ime centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekcija na telesno raven</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ključne besede</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Povezani čut</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psihološki vidiki</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Telesni vidiki</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionalni pojavi</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Učinek dela s čakro</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Nadomestna barva</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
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
        <translation>rdeča</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Konec hrbtenice med zadnjikom in spolovili, predel presredka</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>življenjska sila, moč, vzdržljivost</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Zemlja</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energija Zemlje</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>voh</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>varnost, preudarnost, potrpežljivost</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>nadledvična žleza, okostje, hrbtenica</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>gibalne funkcije, vzdržljivost</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>krepitev imunosti</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>reproduktivni sistem, medenica</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadistana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžna</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod popkom, v višini sramnice</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materialna ustvarjalnost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>življenjska energija</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>okus</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>strast, samopodoba, strah</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>prebavila, črevesje</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>spolna moč, volja do uničenja</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>duhovna rast</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>nadledvična žleza, kosti, zobje, nohti</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>rumena</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad popkom, sončni pletež</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volja, vztrajnost, moč, odločnost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogenj</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralnost</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vid</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>samoizražanje, samopotrjevanje</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>želodec, trebušna slinavka, eksokrine žleze</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>usklajenost gibov</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>krepitev vitalnosti</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>trebušna slinavka, jetra, prebavni sistem</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>središče prsnega koša</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubezen, prijaznost, sočutje, harmonija</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Zrak</translation>
    </message>
    <message>
        <source>love</source>
        <translation>ljubezen</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tipni organi</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>dolžnost, odgovornost, empatija</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>srčno-žilni sistem, krvni obtok</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>ljubezen do sebe in drugih</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>nadzor občutkov in čustev</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višuda</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurna</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>spodnji del vratu, priželjc</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>ustvarjalnost, harmonija, umirjenost, samouresničitev</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>ustvarjalnost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>čustva, navdih, ustvarjanje</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>hrbtenjača, grlo, vrat</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>dihanje, vzdih in izgovarjanje zvoka</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>mirnost, čistost, jasnost</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>ščitnica, vrat, grlo, glas</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Adžna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>središče možganov, češerika</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>modrost, volja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetloba</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>um, intuicija</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuicija</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>razum, volja, intelekt, logika</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>možgani, hipofiza, hipotalamus</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>sposobnost ustvarjanja vizij</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>razumevanje bistva stvari</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hipofiza in češerika</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>vijolična</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>teme glave</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmično zaznavanje, nadzavest, enotnost</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volja, zavest, ustvarjalnost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>duhovnost, modrost, razsvetljenje</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>možgani, češerika, koža</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>višje abstraktno in filozofsko mišljenje</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>pridobivanje sposobnosti nadzavesti</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hipotalamus, veliki možgani, desna možganska polobla</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Živčni center %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centri avtonomnega živčnega sistema (centri AŽS)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; reproduktivni sistem, medenica, noge, debelo črevo, ledvice, mehur.&lt;br&gt;&lt;b&gt;Psihološki vidiki:&lt;/b&gt; varnost, preživetje, stabilnost, potrpežljivost, materialne potrebe.&lt;br&gt;2. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; nadledvična žleza, kosti, zobje, nohti, tanko črevo, križ.&lt;br&gt;&lt;b&gt;Psihološki vidiki:&lt;/b&gt; strast, samopodoba, strah, spolnost, odnosi z drugimi.&lt;br&gt;3. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; trebušna slinavka, jetra, prebavni sistem, želodec, žolčnik, vranica.&lt;br&gt;&lt;b&gt;Psihološki vidiki:&lt;/b&gt; samoizražanje, samopotrjevanje, volja, osebna moč.&lt;br&gt;4. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; srčno-žilni sistem, krvni obtok, pljuča, priželjc, roke.&lt;br&gt;&lt;b&gt;Telesni vidiki:&lt;/b&gt; srčni ritem, krvni tlak, dihanje.&lt;br&gt;5. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; ščitnica, vrat, grlo, glas, zgornja dihala.&lt;br&gt;&lt;b&gt;Psihološki vidiki:&lt;/b&gt; čustva, navdih, ustvarjanje, komunikacija.&lt;br&gt;6. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; hipofiza in češerika, oči, ušesa, nos.&lt;br&gt;&lt;b&gt;Psihološki vidiki:&lt;/b&gt; razum, volja, intelekt, logika, intuicija.&lt;br&gt;7. &lt;b&gt;Nadzorovani organi in sistemi:&lt;/b&gt; hipotalamus, veliki možgani, desna možganska polobla, osrednji živčni sistem.&lt;br&gt;&lt;b&gt;Psihološki vidiki:&lt;/b&gt; duhovnost, modrost, celovitost osebnosti.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Psihosomatski pristop. Povezava energijskega stanja organov s psihološkim stanjem.&lt;br&gt;Velikost centra na diagramu kaže njegovo energijo; ravnovesje med njegovim levim in desnim delom kaže, kako enakomerno se ta energija porablja.&lt;br&gt;Koridorji diagrama: sivo ali zeleno – norma; rumeno – srednje odstopanje; rdeče – veliko odstopanje.&lt;br&gt;Leva stran odraža družbeno življenje (ekstravertiranost), desna zasebno življenje (introvertiranost).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Čakra 1 – rdeča&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: strah pred prihodnostjo, negotovost.&lt;br&gt;Skrajna ekstravertiranost: pohlep, prizadevanje za materialno varnost.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Čakra 2 – oranžna&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: krivda, nizka samopodoba.&lt;br&gt;Skrajna ekstravertiranost: odvisnost od užitkov in od odobravanja drugih.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Čakra 3 – rumena&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: dvom vase, pomanjkanje volje.&lt;br&gt;Skrajna ekstravertiranost: prizadevanje za moč in nadzor.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Čakra 4 – zelena&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: osamljenost, zaprta čustva.&lt;br&gt;Skrajna ekstravertiranost: samožrtvovanje, odvisnost od odnosov.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Čakra 5 – svetlo modra&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: težave pri izražanju sebe.&lt;br&gt;Skrajna ekstravertiranost: klepetavost, vsiljevanje svojega mnenja.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Čakra 6 – modra&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: umik v lastne zamisli.&lt;br&gt;Skrajna ekstravertiranost: pretirana racionalnost, nezaupanje intuiciji.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Čakra 7 – škrlatna&lt;/font&gt;&lt;br&gt;Skrajna introvertiranost: odmaknjenost od sveta.&lt;br&gt;Skrajna ekstravertiranost: fanatizem, izguba stika z resničnostjo.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetrija</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Povprečna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Podatki o živčnem centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Podatki o čakri</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Delo</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Do drugih</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Družbeno življenje</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Ekstravert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Do sebe</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Notranja čustva</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Ni energijskega polja</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Vrsta meritve</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Krivulje</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrami</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Zelo nizko&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Nizko&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimalno&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Visoko&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Zelo visoko&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Nevrodinamika</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Odstranim iz primerjave?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Nalaganje... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Primerjava: %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Energijska rezerva</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Primerjava: %1 – grafi</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Primerjava: %1 – diagrami</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Primerjava: %1 – oblak</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Primerjaj energijsko polje</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Primerjalni diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ravnovesje %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Primerjaj polja</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Primerjava: %1 – statistika</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Primerjaj parametre</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Najm.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Najv.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni pogled</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energija levo</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energija spredaj</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energija desno</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Poravnanost čaker</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Poravnanost živčnih centrov</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Primerjalno poročilo</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 ni primerjan: njegov dokument ni bil prenesen.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 ni primerjan: njegovega dokumenta ni mogoče prebrati (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 ni primerjan: ne vsebuje nobene serije.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 ni primerjan: izmerjen je bil brez povezave in ni bil analiziran.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 ni primerjan: nima rezultatov analize.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 je primerjan brez: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 ne vsebuje slik.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Če želite primerjati seje, na seznamu sej izberite dve ali več sej iste vrste in tam pritisnite &quot;Primerjaj&quot;. Tu so navedene po vrstah.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Dodajte vsaj še eno sejo te vrste, da jo primerjate.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Tega sporočila ne prikaži več</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Predogled tiskanja</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Shrani kot CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 ni dokument seje: nima vozlišča »%2«.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-Jang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Jin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Jang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energija L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energija D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Faktor oblike L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Faktor oblike D</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ž</translation>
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
        <translation>Podatkovno mapo %1 uporablja program, ki teče kot proces %2. Ta zagon mu je bil predan.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Podatkovno mapo %1 uporablja program, ki teče kot proces %2 na %3. S podatkovno mapo lahko dela le en program: najprej zaprite tistega.</translation>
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
        <translation>LLLL</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filter datuma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Nastavitev naprave</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrirana slika</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Prikaži središče slike</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna intenziteta sija</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja intenziteta</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenziteta:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Povprečna intenziteta:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna intenziteta:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenziteta:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spekter</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Povezovanje... Počakajte.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Raven</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Skeniranje</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Pridobi sliko</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Preberi parametre</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Serija skeniranj</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Število slik</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ni povezano)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Naprava ni povezana</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Brez</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Shrani kot CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Datoteke CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Nalaganje podatkov o napravi...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Napaka pri nalaganju podatkov</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum začetka uporabe</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum zadnjega zajema</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum zadnje kalibracije</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Skupno število skeniranj</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Skupno število zajemov</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Višina</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Pomik naprej</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Raven črne</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Levi odrez</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Uporabi spremembe</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Prednastavitve</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ponastavi na privzeto</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Kamera ni potrdila novih parametrov. Poskusite znova.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Prednastavitev s tem imenom že obstaja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Izbrišem prednastavitev?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Uporabniško določeno</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Srce (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Ledvica</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Ledvica (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Jetra (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Prikaži oznake</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Prikaži naslov</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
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
        <translation>Slika ni v obliki PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Slika navaja velikost %1 x %2 slikovnih pik, kar presega velikost posnetka kamere.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Slika je poškodovana: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 ni mogoče odpreti: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana z elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Upravlja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana z naslednjimi organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaki neravnovesja so lahko</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za ravnovesje ajurveda priporoča</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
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
        <translation>zrak in eter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>gibanje, vključno z dihanjem, krvnim obtokom in živčnimi impulzi</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo črevo, možgani, stegna, kosti, ledvice, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>tesnoba, nespečnost, suha koža in prebavne težave</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>topla in hranljiva hrana, ustaljen ritem ter prakse, ki spodbujajo prizemljenost in sprostitev</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>ogenj in voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>prebavo, presnovo in tvorbo energije</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko črevo, jetra, vranica, žolčnik, ledvice, srce, trebušna slinavka</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>razdražljivost, vnetja, kislost in kožne težave</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hladilna in pomirjujoča hrana, čuječnost in dejavnosti, ki spodbujajo mirno in umirjeno stanje</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>zemlja in voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>zgradbo in mazanje v telesu</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želodec, pljuča, osrčnik, trojni grelec, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargija, pridobivanje telesne teže, zastoji in težave z dihali</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>topla in lahka hrana, redna telesna vadba in dejavnosti, ki spodbujajo poživitev in toploto</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ajurveda, starodavni medicinski sistem, ki izvira iz Indije, pozna tri temeljne energije ali doše: Vata, Pitta in Kapha. Vsaka doša je kombinacija dveh od petih elementov in upravlja svoje funkcije telesa in uma. Vsak človek se rodi z edinstvenim razmerjem treh doš, konstitucijo, imenovano prakriti. Ko se doše oddaljijo od tega naravnega ravnovesja, naj bi neravnovesje povzročalo zdravstvene težave.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Podatki o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Storitev ni poslala veljavnih podatkov.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Urejanje dokumenta</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podčrtano</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Poravnaj obojestransko</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Vstavi sliko</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Natisni dokument</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Dokumenta ni mogoče natisniti.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Dokumenta PDF ni mogoče ustvariti.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Poročilo je bilo spremenjeno.
Ali ga želite pred zapiranjem shraniti kot PDF?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Urejanje slike prsta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost čopiča</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Uredi elipso</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ponastavi elipso</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Barva polnila</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Slika je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Uredi meritev brez povezave</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Slike prsta %1 ni mogoče zapisati. Slika ostane nespremenjena.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Urejene slike prstov še niso shranjene.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Datoteke meritve %1 ni mogoče zapisati: %2
Urejene slike ostanejo: shranite jih znova ali zaprite brez shranjevanja.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Uporabi slog</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Prikaži optimalni diagram površine</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Povišana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Povišana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zelo visoko</translation>
    </message>
    <message>
        <source>left</source>
        <translation>leva</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desna</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Za uporabo individualne glasbe potrebujete Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Prikaži uravnotežen pogled</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni pogled</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Prikaži optimalni diagram energije</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Prikaži diagram površine</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Povišana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Energija organov</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Povišana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Ravni energije</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Ravnovesje levo – desno (simpatikus – parasimpatikus)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Povišana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energija organov</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-Jang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Izdelki</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Z miško se pomaknite nad element, da vidite opis</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za uporabo individualne glasbe potrebujete Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Kako razlagati?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagram površine)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagram energije)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ravnovesje %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energija organov)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin-jang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ravnovesje organov)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Teh slik ni bilo mogoče zapisati:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Shrani glasbo</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(glasba)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Datoteke MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Ustvarjanje glasbe na podlagi poravnanosti tega centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Ustvarjanje glasbe na podlagi poravnanosti te čakre</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Glasbe ni bilo mogoče zapisati: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Sklepi)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(izdelki)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Tu lahko vidite dejansko razporeditev sektorjev za vsak prst: kliknite kateri koli prst in prikazalo se bo pojavno okno.&lt;br&gt;&lt;br&gt;Kliknite gumb palete (v zgornjem levem kotu pojavnega okna), da vidite izvirno sliko v sivinah.&lt;br&gt;Ta način uporablja 256 stopenj, zato je za vizualno analizo veliko bolj informativen od barvnega načina z le 10 stopnjami.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Ta zavihek je namenjen vizualni oceni sija, da bi našli nenormalne emisije.&lt;br&gt;&lt;br&gt;Svetloba okoli modela telesa ni fotografija: je projekcija sektorjev vseh desetih slik prstov na območja telesa, ki jih sektorji predstavljajo, narisana v umetnih barvah. Levi in desni pogled prikazujeta obe strani, srednji pogled sprednjo stran.&lt;br&gt;&lt;br&gt;Iščite mesta, kjer je sij veliko ožji ali veliko širši kot okoli preostalega telesa, vrzeli v obrisu in posamezne svetle točke. Z miško se pomaknite nad del sija, da vidite, iz katerega sektorja prsta izvira; kliknite nanj, da odprete ta prst.&lt;br&gt;&lt;br&gt;Število v naslovu je energija sprednjega pogleda v 10&lt;sup&gt;-2&lt;/sup&gt; džula. Izvirne slike prstov v sivinah so na zavihku »Prsti«.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Program »Ravnovesje jin – jang« obravnava 12 energijskih meridianov po tradicionalni kitajski medicini (TKM).&lt;br&gt;&lt;br&gt;Vsak meridian napajajo sektorji slik prstov: sektorji leve roke dajejo levo stran meridiana, sektorji desne roke njegovo desno stran. Izberite meridian na seznamu, da vidite njegov potek po telesu, njegove sektorje na prstih in opis.&lt;br&gt;&lt;br&gt;Za vsak meridian sta podani dve vrednosti, v oklepaju za njegovim imenom in kot dva kvadratka pred njim: energija (levi kvadratek), povprečna energija njegovih sektorjev v 10&lt;sup&gt;-2&lt;/sup&gt; džula, in ravnovesje (desni kvadratek), kako blizu sta si energiji njegove leve in desne strani, pri čemer 100% pomeni enako.&lt;br&gt;&lt;br&gt;Meridian, ki ima sektorje samo na eni roki, nima druge strani za primerjavo, zato ne prikazuje ravnovesja in njegov desni kvadratek ostane prazen.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Na tem zavihku so prikazani integralni parametri celotnega skeniranja. Na voljo so za celotna skeniranja in za stresne teste.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stres&lt;/b&gt; – napetost živčnega sistema: »Umirjen« od 0,0 do 2,0, »Optimalen« od 2,0 do 3,0, »Povišan« od 3,0 do 4,0, »Visok« od 4,0 do 6,0, »Zelo visok« od 6,0 do 8,0, »Prekomeren« od 8,0 do 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energija&lt;/b&gt; – energijska rezerva celotnega telesa: »Nizka« pod 20, »Znižana« od 20 do 40, »Optimalna« od 40 do 60, »Povišana« od 60 do 80, »Visoka« nad 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Ravnovesje organov&lt;/b&gt; – kako enakomerno je energija parnih organov porazdeljena med levo in desno stranjo: »Zelo nizko« pod 40%, »Nizko« od 40% do 70%, »Optimalno« od 70% do 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Neravnovesje organov, %&lt;/b&gt; – katera stran prevladuje in kako močno; negativne vrednosti pomenijo levo roko, pozitivne desno: »Optimalno« od -5 do 5, »Srednje« od 5 do 10, »Visoko« od 10 do 15 v katero koli smer.&lt;br&gt;&lt;br&gt;&lt;b&gt;Število organov v neravnovesju&lt;/b&gt; – koliko organov ima več energije na levi (levi stolpec) in na desni (desni stolpec): »Optimalno« do 5, »Srednje« od 5 do 10, »Visoko« nad 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Povprečna energija neravnovesja&lt;/b&gt; – kako velika je razlika med stranema, v 10&lt;sup&gt;-2&lt;/sup&gt; džula: »Optimalna« do 1,5, »Srednja« od 1,5 do 2,3, »Visoka« nad 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Vrednost za vsak organ in sistem temelji na parametru površine sija: razmerju med sijem prsta in sijem kalibracijskega valja.&lt;br&gt;&lt;br&gt;Levi krog prikazuje sektorje leve roke, desni krog sektorje desne roke. Zeleni obroč je optimalno območje od -1 do 1; točke znotraj njega so znižane (pod -1) ali nizke (pod -2), točke zunaj njega povišane (nad 1) ali visoke (nad 2). »Prikaži optimalni diagram površine« izriše optimalno območje kot referenco.&lt;br&gt;&lt;br&gt;Sektor, ki se med levim in desnim diagramom močno razlikuje, kaže na neravnovesje tega organa ali sistema: primerjajte obe strani sektor za sektorjem. Razlike, ki se ponavljajo v več skeniranjih, so pomembnejše od posamezne. Kliknite sektor, da odprete sliko njegovega prsta.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Vrednost za vsak organ in sistem temelji na parametru energije (površina * intenziteta * korekcijski koeficient).&lt;br&gt;&lt;br&gt;Vrednosti so v 10&lt;sup&gt;-2&lt;/sup&gt; džula: do 2 nizka, od 2 do 4 znižana, od 4 do 6 optimalna, od 6 do 8 povišana, nad 8 visoka. Energijska rezerva pod diagramom pove, koliko energije ima telo na voljo.&lt;br&gt;&lt;br&gt;Kot pri diagramu površine je levi krog leva roka, desni krog pa desna roka; sektor, ki se med njima močno razlikuje, kaže na neravnovesje tega organa ali sistema.&lt;br&gt;&lt;br&gt;»Prikaži diagram površine« položi vrednosti površine čez vrednosti energije. Sektorji, katerih energija je precej nad tem, kar nakazuje njihova površina, so označeni rumeno, tisti precej pod njo rdeče, drugi zeleno.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Seznam organov in sistemov, ki imajo sektorje na obeh rokah. Bodite pozorni na poudarjene stolpce ter na najvišje in najnižje stolpce, tudi če niso poudarjeni.&lt;br&gt;Zatemnjeni stolpci – neravnovesje pod 20%, normalno.&lt;br&gt;Poudarjeni stolpci – stanje neravnovesja, pomembna (več kot 20%) razlika v energiji med levo in desno roko.&lt;br&gt;Začasno neravnovesje se lahko pojavi pri skoraj vsakem organu ali sistemu – lahko je normalen prilagoditveni odziv organizma na kakršne koli notranje ali zunanje procese in vplive.&lt;br&gt;Za razlago je pomembno videti rezultate več skeniranj iste osebe in poiskati stolpce, ki so pogosto ali stalno v neravnovesju.&lt;br&gt;Če je na primer kak stolpec poudarjen le v 1 od 4 skeniranj, gre najverjetneje za začasno prilagoditev. Ni razloga za skrb.&lt;br&gt;Neravnovesje nad 40% velja za pomembno, tudi če je zabeleženo le enkrat. Dejansko vrednost neravnovesja si oglejte na zavihku »Energija organov«.&lt;br&gt;&lt;i&gt;&lt;b&gt;Namig&lt;/b&gt;: poiščite največ 3 organe z največjim neravnovesjem in se osredotočite nanje.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Celoten seznam organov in sistemov z ustreznimi ravnmi energije in ravnovesja.&lt;br&gt;Vrednosti so enake kot na zavihku »Ravnovesje« in na diagramih »Energijska rezerva«, dodane pa so povprečne vrednosti za celoten sistem.&lt;br&gt;Tu lahko ocenite ne le parametre energije in ravnovesja, temveč tudi vizualno analizirate sij in vidite, kateri sektorji so upoštevani.&lt;br&gt;Levi kvadratek predstavlja vrednost energije, desni pa vrednost ravnovesja. Dejanske vrednosti so v enakem zaporedju navedene v oklepaju takoj za imenom organa ali sistema.&lt;br&gt;V prebavnem sistemu ima večina organov sektorje samo na eni roki – zato nimajo parametra ravnovesja (ker ga ni mogoče izračunati). Pri teh organih vidite samo parameter energije.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Ta graf je odvisen od datuma rojstva, saj se vsi 3 bioritmi – telesni, čustveni in intelektualni – izračunajo od tega datuma. Če kartica nima vpisanega datuma rojstva, zavihka »Bioritmi« v rezultatih skeniranja ne boste videli.&lt;br&gt;&lt;br&gt;Vsak cikel ima svojo dolžino (valovno dolžino). Izberete lahko mesece, za katere želite videti napoved.&lt;br&gt;&lt;br&gt;Bodite pozorni na dneve, ko so vsi 3 cikli na dnu (hipofunkcija). Ti dnevi so za osebo lahko težavno obdobje. Prosite osebo, naj bo ob takih dneh previdnejša.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Energijsko poročilo)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Glasbe ni bilo mogoče ustvariti: manjka zvok %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Glasba je bila shranjena v %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>L/D</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Najnižja energija</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Noben organ ali sistem nima energije pod optimalnim območjem.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Največje neravnovesje</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Noben parni organ se med levo in desno stranjo ne razlikuje za več kot %1%.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Noben organ ni v neravnovesju.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Število organov v neravnovesju: %1 na levi strani, %2 na desni strani.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Noben parni organ ali sistem se med levo in desno stranjo ne razlikuje za več kot %1%.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Ta seja je bila izmerjena brez povezave in ni bila analizirana: storitev izračuna njene rezultate, ko je seja naložena. Do takrat so prikazane le slike prstov.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Ta seja nima rezultatov analize: izračunajo se iz vseh desetih prstov, izmerjenih pa je bilo %1.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Ta seja nima rezultatov analize: storitev iz slik njenih prstov ni pridobila nobenega.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Ravnovesje jin – jang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Povišana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. e.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenziteta</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Zadnja skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Meritve</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Pošlji...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Pošlji uporabniku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtriraj po datumu</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtriraj po vrsti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Izreži za lepljenje v drugo kartico</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Prilepi meritev</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Vnesite iskalni niz...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Vnesite besedilo...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Brez oznake</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Uredi oznake...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Izbrišem meritev?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Vnesite UPORABNIŠKO IME uporabnika %1, ki mu želite poslati meritev.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Napaka pri pošiljanju meritve.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Neveljavno uporabniško ime.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Meritev je že poslana.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Meritev je bila poslana.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Opomba k meritvi z dne %1 ni shranjena.
Ali jo želite shraniti?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Opombe k meritvi z dne %1 ni mogoče shraniti: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Napaka pri nalaganju datoteke meritve.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>dokument ni prispel v celoti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energijska skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od uporabnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Prejeta skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresni test</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Pred-po</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Skeniranje meditacije</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Neveljavna vrnjena vrednost.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Serija okolja za %1, začeta %2, ni bila naložena: %3 Ohranjena je in bo ob naslednjem zagonu znova poslana.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Vrsta seje %1 ni znana.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Serija okolja osebe %1, začeta %2, je bila posneta pod prijavo %3. Ohranjena je in bo naložena, ko se prijavi %3.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Možnosti izvoza</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorji</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Počisti izbor</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Izberite vsaj en parameter in sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Nalaganje slik...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Spremeni velikost slike...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliko v odložišče</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>%1 ni mogoče vstaviti: ni slika, kot besedilo pa je večja od %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Sečni mehur</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Sečni mehur (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Vratna hrbtenica</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Vratna hrbtenica (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Trtica</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Trtica (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Debelo črevo</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Debelo črevo (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Srce (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Hormonski sistem</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Hormonski sistem (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Imunski sistem (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Čeljust</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Čeljust (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Ledvica</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Ledvica (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Jetra (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Ledvena hrbtenica</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Ledvena hrbtenica (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Pljuča</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Pljuča (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Živčni sistem (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Križnica (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Želodec</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Želodec (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Prsna hrbtenica</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Prsna hrbtenica (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Odstrani sliko prsta</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Notranja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenziteta</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. površina</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Raven šuma</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Začetni kot</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Končni kot</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Začetni indeks obrisa</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Končni indeks obrisa</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Desni palec</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Desni kazalec</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Desni sredinec</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Desni prstanec</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Desni mezinec</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Levi palec</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Levi kazalec</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Levi sredinec</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Levi prstanec</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Levi mezinec</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palec desne roke</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Kazalec desne roke</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Sredinec desne roke</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Prstanec desne roke</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mezinec desne roke</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palec leve roke</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Kazalec leve roke</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Sredinec leve roke</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Prstanec leve roke</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mezinec leve roke</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Naprava ni povezana</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Možnosti poročila</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>O programu Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organov in sistemov</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Sklepi in priporočila</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 ni mogoče odpreti: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Gnezdenje je globlje od %1 ravni.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Element najvišje ravni %1 je vrednost, ne vozlišče.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Število slikovnih pik</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenziteta</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Prekinjena meritev</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Obdrži</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Prekinjene meritve osebe %1 ni bilo mogoče obdržati: %2. Ostane in bo ob naslednjem zagonu ponovno ponujena.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Najdena je bila prekinjena serija okolja osebe %1 (začeta %2, posnete vrednosti: %3). Jo obdržite kot meritev brez povezave za poznejše nalaganje ali jo zavržete?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Najdena je bila prekinjena meritev osebe %1 (začeta %2, posneti prsti: %3). Jo obdržite kot meritev brez povezave za poznejše nalaganje ali jo zavržete?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Neveljavna vrnjena vrednost</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Počakajte...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Oznake [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Dodaj oznake</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Pojdi na</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Izbrišem oznako?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Niz je krajši od intervala: nobena oznaka ni bila dodana.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval oznak</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Pripona</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Slovenščina</translation>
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
        <translation>Najm.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Najv.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Prijava</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapomni si me</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne potrebujete povezave?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Delo brez povezave</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Izbriši moj račun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ste pozabili geslo?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Prijava</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Uporabljate staro različico programa %1. Posodobite %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Storitev je zavrnila prijavo (napaka %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Podatkovnega vira ni mogoče inicializirati: naslov storitve »%1« ni veljaven (nastavitev %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Prijava je bila preklicana.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Storitev se ni odzvala pravočasno. Poskusite znova pozneje.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Os Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ročno merilo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Najmanj</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Največ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Izhod</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Datoteka</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">%1 ni mogoče odpreti: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresni test</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Moj račun</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Shrani informacije za odpravljanje napak...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Zbirka podatkov</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedavne</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Prejete</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Naloži meritve brez povezave</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Posneti videoposnetki</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Sledilnik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Prikaži informacije za odpravljanje napak...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavitve...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Ustavite meritev.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Med nalaganjem ni mogoče zapreti.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Odpri datoteko...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Datoteke %1 (*.gmd);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Shrani informacije za odpravljanje napak</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Datoteke ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Shranjevanje informacij za odpravljanje napak</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Prosimo za potrpljenje. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Informacij za odpravljanje napak ni mogoče zapisati v %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Na voljo je nova različica programa %1 (&lt;b&gt;%2&lt;/b&gt;). Ali jo želite prenesti in namestiti zdaj?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Programa za posodobitev ni bilo mogoče zagnati. %1 nadaljuje s to različico.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 ni mogoče odpreti</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Informacije za odpravljanje napak so bile shranjene v %1.</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Natisni vse</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Shrani v CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Postavite oznake na začetek in konec območij vpliva in območij ozadja. Z izračunom bo ocenjena statistična razlika med temi območji. Oznako dodate z desnim gumbom miške.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktivno / geopatogeni stres</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Ne uporabljati</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drastično upočasni, izčrpava energijo</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Nizka aktivnost</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Upočasnitev presnove, umiritev</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normalna aktivnost</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Spanje, obnavljanje energije, počitek</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Ohranjanje normalne funkcionalne aktivnosti</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Visoka aktivnost</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Delo, športne dejavnosti</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivacija presnove</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktivno</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperaktivacija, hitra izčrpanost</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Nenormalno</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Kaotične spremembe ravni stresa</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Število točk</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Trajanje</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odstopanje S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentov t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitneyjev U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Raven aktivnosti okolja</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. enote</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Vrsta okolja</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Uporaba</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Vpliv na človeka</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Natisni vse</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Shrani v CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Predvajaj video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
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
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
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
        <translation>avg</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenziteta</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Odstopanje površine</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropija</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Srednja površina</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Raven psihodinamike</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prevlada procesov vzburjenja</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prevlada procesov zaviranja</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Stabilna psihodinamika. Živčni sistem je močan: stanje je harmonično in stalno, oseba je najverjetneje zadovoljna z življenjem.&lt;br&gt;- Pozornost je usmerjena na eno nalogo in en cilj.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Gibljiva psihodinamika. Oseba se hkrati ukvarja z več nalogami, ki porabljajo energijo, s preveč nalogami ali z nekaj pomembnimi nalogami, ki vlečejo pozornost v različne smeri.&lt;br&gt;- Dolgotrajno zbranost lahko ovira tudi duševna ali telesna utrujenost.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Nestabilna psihodinamika. Labilnost je visoka, živčni sistem šibek: oseba je zelo živčna, cilji in misli preskakujejo z enega na drugega.&lt;br&gt;- Tesnoba je visoka; možni sta razpršenost ali panika.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Raven samouresničitve posameznika.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost družbene samopodobe, udobje družbenega okolja.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situacijski nadzor.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Čustvena labilnost.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Pripravljenost na komunikacijo.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ravnovesje zavestnega in podzavestnega.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Raven intelektualne zbranosti.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Samozavestna oseba z jasnim ciljem.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Potreba, da se pokaže ali dokaže preveč ljudem ali v preveč stvareh.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Zelo negotov: skrbi ga, kako ga vidijo drugi, ali pa je v paniki zaradi sprememb v življenju.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Sproščen in zaupljiv; v okolju se počuti dobro, ima jasen cilj.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Več enako pomembnih nalog nenehno spreminja načrte osebe.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stres zaradi izgubljenega občutka varnosti ali velikih sprememb v življenju.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Mir: nadzor ni potreben ali pa je potreben le nadzor ene določene situacije.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Preveč sprememb hkrati ali naključni dogodki močno obremenjujejo.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panika zaradi iracionalnega strahu ali neugodnih dogodkov zunaj nadzora.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Zadovoljen s čustvenim stikom; pozornost je usmerjena na določene ljudi.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Gibljiv temperament ali več predmetov čustev hkrati.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Hud stres, panika ali nestabilno psihoemocionalno stanje.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonično: ni potrebe po komunikaciji, pa tudi ne odpora do nje.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Konflikt med potrebo po komunikaciji in nepripravljenostjo nanjo.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Močan konflikt med potrebo po komunikaciji in nepripravljenostjo nanjo, vse do panike.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmonija in mir; ni odločitev, ki bi zahtevale intuicijo.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Tesnoba zaradi nevarnosti, ki jo oseba čuti, a je ne more določiti, ali zaradi preveč motečih stvari.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Nagnjenost k napadom panike; nestabilno, tesnobno stanje.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Poln moči; intelektualnih nalog ni ali pa so jasno opredeljene.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Gibljiva narava ali več enako pomembnih intelektualnih nalog.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Razpršenost in raztresenost zaradi stresa, bolezni ali substanc.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Potrt ali tako utrujen, da mnenje drugih ni več pomembno.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Izčrpanost: ni več moči za izboljšanje udobja ali odnosov.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Izčrpanost: situacijski nadzor ni mogoč.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Utrujen, morda potrt; čustev ne kaže.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Zelo utrujen in nepripravljen na komunikacijo.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Iracionalen strah pred določenim predmetom ali vztrajanje pri odločitvi, sprejeti brez podatkov.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Zelo utrujen in nezmožen intelektualnega dela.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Potreba, da nekaj dokaže sebi ali bližnjim.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Potreba po udobju zase in za bližnje, po samoti ali po dotiku.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Potreba po vodenju in nadzoru v družini.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Čustva so usmerjena k določenim bližnjim.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Potreba po komunikaciji samo z bližnjimi ali o določeni temi.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Predvidevanje dogodkov ali odločanje v negotovosti v osebnih zadevah; intuitivno čutenje bližnje osebe.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Intelektualna zbranost za osebne namene.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Potreba, da se pokaže kot strokovnjak ali vodja v družbi.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Potreba po aktivnem, prijaznem vzdušju zunaj ali po spremembi okolja.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Potreba po vodenju in nadzoru v družbi.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Delo ali življenjski cilj, posvečen skrbi in ljubezni do ljudi.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Potreba po komunikaciji z družbo.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Predvidevanje dogodkov ali odločanje v negotovosti na delu ali v družbi.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Intelektualna zbranost za poslovne ali družbeno pomembne namene.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hiperaktivnost in močno čustveno vzburjenje.&lt;br&gt;- Monotono, zbrano delo zdaj ni mogoče.&lt;br&gt;- Za umiritev je potrebna intenzivna telesna dejavnost.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Hitro in zlahka začne delovati, primeren za aktivne naloge.&lt;br&gt;- Za zbrano intelektualno delo potrebuje mirno okolje.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Močno zavrto stanje: meditacija, globoka zbranost ali huda utrujenost.&lt;br&gt;- Hitro, aktivno delo zdaj ni mogoče.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Nagnjen k sedečemu, zbranemu in vestnemu delu.&lt;br&gt;- Najbolje dela v tišini z malo ljudmi okoli sebe.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Uravnoteženo stanje.&lt;br&gt;- Kos je vsaki znani nalogi, aktivno ali zbrano.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Meritev</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Podatki kalibracije ne obstajajo ali so zastareli. Izvedite kalibracijo.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavitve...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Počakajte. Obdelava v ozadju.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Počakajte...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Samodejno čiščenje</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa gor</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analiziraj</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresni test</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Izberite prst za skeniranje</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Prst položite na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skeniraj serijo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Vstavite kovinski valj v okence leče naprave in kliknite &lt;b&gt;Začni&lt;/b&gt;. Pred kalibracijo očistite steklene površine s suho krpo.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Izberi napravo</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Naprave %1 ni mogoče najti!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Zdaj povežite napravo z računalnikom.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibracija ni uspela!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Preverite položaj kovinskega valja in obeh kontaktnih koncev kalibracijske žice ter poskusite znova. Če se to sporočilo znova prikaže, se obrnite na prodajalca.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski valj, prezračite prostor okoli steklene elektrode in kovinski valj vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se začne čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Pripravljanje rezultatov</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Prosimo za potrpljenje. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ponovni izračun prstov</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibriraj</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Novo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Predmet položite na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Izračun in prikaz nista na voljo v načinu brez povezave. Skeniranje Corvane opravite brez povezave in se prijavite v program %1, da vidite rezultate.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Izberite mapo s slikami prstov</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skeniranje je končano. Kliknite &lt;b&gt;Analiziraj&lt;/b&gt;, da pošljete podatke.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Počakajte %1 s...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite &lt;b&gt;%1&lt;/b&gt; na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Ustavim meritev?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Zamenjam trenutni prst in ponovno izračunam?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Odstranim sliko prsta?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibracija je končana.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Emulatorja kamere ni mogoče kalibrirati: njegov sij ne sledi moči. Zagon le preveri njegove slike glede na kalibracijske vrednosti, ki mu jih da storitev.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Prsti, zajeti v tej meritvi, še niso shranjeni.
Ali želite meritev analizirati, preden jo zapustite?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Meritev še ni dokončana, zato je ni mogoče analizirati: doslej zajeti prsti se ob odhodu izgubijo.
Jih zavržem in zapustim meritev?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Serija se še snema in še ni shranjena.
Ali jo želite ustaviti in shraniti, kar je posnela?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Serija še zajema slike, ki še niso shranjene.
Ali jo želite ustaviti in obdržati doslej zajete slike?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Prsti, zajeti v tej meritvi, še niso shranjeni.
Ali želite meritev pred odhodom obdržati za poznejše nalaganje?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Meritev še ni dokončana in doslej zajeti prsti niso shranjeni.
Ali jih želite obdržati kot meritev brez povezave za poznejše nalaganje?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Serija se je ustavila, preden je karkoli posnela, zato ni bilo nič shranjeno.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Serija še ni ničesar posnela, zato ni ničesar za shraniti.
Jo želite ustaviti in zapustiti?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Serija se je končala, zato oznaka ni bila dodana.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analiziraj (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Zajete slike: %1 od %n, ki jih potrebuje analiza.</numerusform>
            <numerusform>Zajete slike: %1 od %n, ki jih potrebuje analiza.</numerusform>
            <numerusform>Zajete slike: %1 od %n, ki jih potrebuje analiza.</numerusform>
            <numerusform>Zajete slike: %1 od %n, ki jih potrebuje analiza.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nova meritev</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Način brez povezave</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Vnesite ime osebe ali okolja:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Vnesite ime, datum rojstva in spol obstoječega uporabnika točno tako, kot so navedeni v vašem računu. Če v polja »Delo brez povezave« vnesete podatke novega uporabnika, bo ob naslednji prijavi samodejno ustvarjen nov profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Začnite vnašati besedilo...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Izberite vrsto skeniranja:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresni test</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Uvozi staro</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Dodatni podatki</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skeniranje je shranjeno. Če želite videti rezultate, se prijavite v program in kliknite &lt;b&gt;Naloži&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Ustavite meritev.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Slika %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 že obstaja. Ga zamenjam?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zelo visoko</translation>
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
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang sečnega mehurja</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Srce (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Ledvica</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Ledvica (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Jetra (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Pljuča</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Pljuča (W)</translation>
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
        <translation>Sečni sistem</translation>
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
        <translation>Element: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- Srčno-žilni sistem&lt;br /&gt;- Možganska skorja&lt;br /&gt;- Hipotalamus in hipofiza&lt;br /&gt;- Vegetativni organi&lt;br /&gt;- Potenje, voh&lt;br /&gt;- Najv. – 11–13 h; najm. – 23–1 h&lt;!-- sep --&gt;Upravlja krvni obtok, žile in um. Neravnovesja se kažejo kot razbijanje srca, nemiren spanec, tesnoba in razdražljivost. V ravnovesju daje veselje, jasno mišljenje in mir.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Element: Kovina&lt;br /&gt;Nadzor:&lt;br /&gt;- Dihala&lt;br /&gt;- Koža in telesne dlake&lt;br /&gt;- Nos in grlo&lt;br /&gt;- Najv. – 3–5 h; najm. – 15–17 h&lt;!-- sep --&gt;Telesna neravnovesja: kašelj, težko dihanje, pogosti prehladi, suha koža. Čustvena neravnovesja: žalost, žalovanje, umik vase. V ravnovesju: globoko dihanje, odprtost in sposobnost spustiti.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Element: Les&lt;br /&gt;Nadzor:&lt;br /&gt;- Jetra in tvorba žolča&lt;br /&gt;- Mišice in kite&lt;br /&gt;- Oči in vid&lt;br /&gt;- Najv. – 1–3 h; najm. – 13–15 h&lt;!-- sep --&gt;Telesna neravnovesja: mišična napetost, glavoboli, težave s prebavo in vidom. Čustvena neravnovesja: jeza, razdražljivost, frustracija. V ravnovesju: prožnost, načrtovanje in odločnost.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Element: Zemlja&lt;br /&gt;Nadzor:&lt;br /&gt;- Vranica in trebušna slinavka&lt;br /&gt;- Prebava in asimilacija&lt;br /&gt;- Vezivno tkivo&lt;br /&gt;- Najv. – 9–11 h; najm. – 21–23 h&lt;!-- sep --&gt;Telesna neravnovesja: šibka prebava, utrujenost, težnost, otekline. Čustvena neravnovesja: skrb, pretirano razmišljanje. V ravnovesju: stabilnost, zbranost in skrbnost.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Element: Voda&lt;br /&gt;Nadzor:&lt;br /&gt;- Ledvice in sečila&lt;br /&gt;- Kosti, zobje in sluh&lt;br /&gt;- Reproduktivni sistem&lt;br /&gt;- Najv. – 17–19 h; najm. – 5–7 h&lt;!-- sep --&gt;Telesna neravnovesja: bolečine v križu, hladne okončine, utrujenost, težave s sluhom. Čustvena neravnovesja: strah, negotovost. V ravnovesju: vzdržljivost, volja in vitalnost.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Element: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- Zaščita srca&lt;br /&gt;- Krvni obtok in spolna funkcija&lt;br /&gt;- Čustveni odnosi&lt;br /&gt;- Najv. – 19–21 h; najm. – 7–9 h&lt;!-- sep --&gt;Telesna neravnovesja: tiščanje v prsih, moten krvni obtok. Čustvena neravnovesja: ranljivost, težave v odnosih. V ravnovesju: toplina, odprtost in zaupanje.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Element: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- Tanko črevo&lt;br /&gt;- Ločevanje čistega od nečistega&lt;br /&gt;- Ramena in vrat&lt;br /&gt;- Najv. – 13–15 h; najm. – 1–3 h&lt;!-- sep --&gt;Telesna neravnovesja: napihnjenost, slaba absorpcija, bolečine v ramenih in vratu. Čustvena neravnovesja: zmedenost, neodločnost. V ravnovesju: jasna presoja in razločevanje.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Element: Kovina&lt;br /&gt;Nadzor:&lt;br /&gt;- Debelo črevo&lt;br /&gt;- Izločanje&lt;br /&gt;- Koža, nos in zobje&lt;br /&gt;- Najv. – 5–7 h; najm. – 17–19 h&lt;!-- sep --&gt;Telesna neravnovesja: zaprtje ali driska, kožne težave, težave s sinusi. Čustvena neravnovesja: oklepanje, trmoglavost. V ravnovesju: sproščanje in obnova.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Element: Les&lt;br /&gt;Nadzor:&lt;br /&gt;- Žolčnik in žolč&lt;br /&gt;- Stranski deli telesa in sklepi&lt;br /&gt;- Spanje&lt;br /&gt;- Najv. – 23–1 h; najm. – 11–13 h&lt;!-- sep --&gt;Telesna neravnovesja: prebava maščob, glavoboli v sencih, togi sklepi. Čustvena neravnovesja: neodločnost, zamera. V ravnovesju: pogum in dobra presoja.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Element: Zemlja&lt;br /&gt;Nadzor:&lt;br /&gt;- Želodec&lt;br /&gt;- Apetit in prebava&lt;br /&gt;- Sprednji del telesa&lt;br /&gt;- Najv. – 7–9 h; najm. – 19–21 h&lt;!-- sep --&gt;Telesna neravnovesja: zgaga, slabost, moten apetit. Čustvena neravnovesja: tesnoba, nezadovoljstvo. V ravnovesju: prizemljenost in zadovoljstvo.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Element: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- Telesna temperatura&lt;br /&gt;- Presnova vode&lt;br /&gt;- Endokrino ravnovesje&lt;br /&gt;- Najv. – 21–23 h; najm. – 9–11 h&lt;!-- sep --&gt;Telesna neravnovesja: mrzlica ali vročina, otekline, hormonske motnje. Čustvena neravnovesja: preobremenjenost, pomanjkanje harmonije. V ravnovesju: prilagodljivost in notranja harmonija.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Element: Voda&lt;br /&gt;Nadzor:&lt;br /&gt;- Sečni mehur&lt;br /&gt;- Hrbet in hrbtenica&lt;br /&gt;- Avtonomni živčni sistem&lt;br /&gt;- Najv. – 15–17 h&lt;!-- sep --&gt;Telesna neravnovesja: bolečine v hrbtu, pogosto uriniranje, napetost vzdolž hrbtenice. Čustvena neravnovesja: nemir, ljubosumje. V ravnovesju: vztrajnost in mir.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Velikost strani</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Robovi</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zgoraj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Spodaj</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Številke strani</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Prikaži številke strani</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Navpični položaj</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vodoravni položaj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Glava in noga</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Glava</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Višina</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Noga</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 palcev)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 palcev</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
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
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza energijskega skeniranja)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Izberite vsaj eno možnost</translation>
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
        <translation>Doše</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Slike %1 ni mogoče odpreti: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Slika navaja %1 x %2 slikovnih pik, več kot %3 milijonov slikovnih pik, kolikor jih slika sme imeti.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Slika je poškodovana ali okrnjena.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Splošno&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime datoteke&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ustvarjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spremenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podatki o uporabniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spol&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum rojstva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj opombo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Porazdelitev energije</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Energijski centri</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prazen</translation>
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
        <translation>Na disku ni dovolj prostora</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 potrebuje dodaten prostor. Sprostite prostor na disku tako, da izbrišete stare ali nepotrebne datoteke.

Prostor na voljo: %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Datoteke CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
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
        <translation>Bajtov</translation>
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
        <translation>Napaka</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Ne shrani</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Končaj</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Prezri</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Obnovi privzeto</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Izberi...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardne</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Več...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Naprava je povezana</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Naprava ni več povezana</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Povezovanje z gostiteljem</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Oddaljena povezava je vzpostavljena</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Oddaljena povezava je zaprta</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Napaka povezave: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Nastavljanje parametrov obdelave slike...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Branje bajtov... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Pisanje bajtov... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Posredniške storitve na %1 ni bilo mogoče doseči (%2). Preverite internetno povezavo in ali požarni zid ali posredniški strežnik ne blokira %3; sledili bodo novi poskusi.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>povezava je bila zaprta</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Dokumenta PDF ni mogoče ustvariti.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Slik strani ni mogoče ustvariti.</translation>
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
        <translation>Širina slike</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Višina slike</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Ohrani razmerje</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Spremeni velikost slike</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Datoteke CSV ni bilo mogoče zapisati.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>L</translation>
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
        <translation>Vsako sekundo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Vsakih %1 s</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Meritve na strežniku ni mogoče ustvariti, obrnite se na skrbnika.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Strežnik je zavrnil ustvarjanje meritve (napaka %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom.
Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Strežnik ni sprejel slike prsta (napaka %1). Prst skenirajte znova.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Slike prsta ni mogoče shraniti v mapo predpomnilnika.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Dnevnika serije %1 ni mogoče ustvariti.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Snemanje videa je ustavljeno: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamično</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Snemanja videa ni mogoče začeti: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Videa ni mogoče dokončati: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Meritve ni mogoče zapisati v %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Slike prsta %1 ni mogoče zapisati: %2. Prst ni bil zajet; skenirajte ga znova, ko bo na disku prostor.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Dnevnika serije %1 ni mogoče zapisati: %2. Serija se ni začela.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Dnevnika serije %1 ni mogoče zapisati: %2. Serija je bila ustavljena; prej zapisane vrstice so ohranjene.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Meritve ni mogoče zapisati v %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Serija ni bila naložena: %1 Ohranjena je med meritvami brez povezave za poznejše nalaganje.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Slike s kamere ni bilo mogoče analizirati, zato ni bilo nič zajeto. Preverite povezavo kamere in ponovno skenirajte.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Dnevnika meritve %1 ni mogoče zapisati. Meritev se ni začela.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Mapa %1 ne vsebuje slik, ki bi jih ta seja lahko uvozila.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Tudi dnevnika meritve ni bilo mogoče popraviti: po sesutju se lahko ponujena meritev razlikuje od te.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Dnevnika meritve %1 ni mogoče zapisati. Prst ni bil zajet; skenirajte ga znova, ko bo na disku prostor.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Tudi dnevnika meritve %1 ni bilo mogoče popraviti, zato se vanj nič več ne zapisuje in noben prst se ne zajame, dokler ga ni mogoče znova zapisati. Shranite meritev, da ohranite zajete prste.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Izberi napravo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Izberite s seznama:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Ime naprave</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Izbrana naprava:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Naprava trenutno ni povezana.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Izberite ustrezno napravo</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Odpre se prva naprava, ki jo najde ta povezava.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Katera koli naprava</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Vnesite ime mape</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Izberite veljavno mapo</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Seje ni bilo mogoče shraniti; okno ostane odprto.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Izrežem izbrano?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Strežnik je zavrnil meritev (koda %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Odgovora strežnika ni bilo mogoče prebrati.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Temna</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velike ikone orodne vrstice</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni pogled</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Preprost pogled</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barve</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri grafov</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Razdelitev lestvice</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Natančnost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Prikaži točke</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Barva oznak</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Barva izbire</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Deli sliko</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Napaka pri deljenju.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Sporočilo je poslano.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Vnesite e-poštni naslov</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Vnesite e-poštni naslov prejemnika.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Neveljaven e-poštni naslov.</translation>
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
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>seje ni mogoče prikazati</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Izberi pisavo</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Časovno obdobje:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Telesni cikel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Ta oseba ima tudi seje zunaj tega obdobja: prvo %1, zadnjo %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Prikaži vse</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Seje pred tem obdobjem: %n, dne %1.</numerusform>
            <numerusform>Seje pred tem obdobjem: %n, dne %1.</numerusform>
            <numerusform>Seje pred tem obdobjem: %n, dne %1.</numerusform>
            <numerusform>Seje pred tem obdobjem: %n, dne %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Seje pred tem obdobjem: %n, od %1 do %2.</numerusform>
            <numerusform>Seje pred tem obdobjem: %n, od %1 do %2.</numerusform>
            <numerusform>Seje pred tem obdobjem: %n, od %1 do %2.</numerusform>
            <numerusform>Seje pred tem obdobjem: %n, od %1 do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Seje po tem obdobju: %n, dne %1.</numerusform>
            <numerusform>Seje po tem obdobju: %n, dne %1.</numerusform>
            <numerusform>Seje po tem obdobju: %n, dne %1.</numerusform>
            <numerusform>Seje po tem obdobju: %n, dne %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Seje po tem obdobju: %n, od %1 do %2.</numerusform>
            <numerusform>Seje po tem obdobju: %n, od %1 do %2.</numerusform>
            <numerusform>Seje po tem obdobju: %n, od %1 do %2.</numerusform>
            <numerusform>Seje po tem obdobju: %n, od %1 do %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Napaka pri nalaganju datoteke %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Ni naloženo</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Naloženo</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nalaganje...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Meritve brez povezave</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podatki meritve so napačni in jih ni mogoče izračunati.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Izbrišem meritev?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Napaka pri shranjevanju datoteke %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Slike prsta %1 ni mogoče zapisati. Meritev ostane nespremenjena.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Nobena meritev ni čakala na nalaganje.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>Naloženih meritev: %1 od %2.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dinamično</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresni test</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Način napetosti</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videoposnetki</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Izvozi sličice</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Počakajte, poteka izvoz sličic</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Skupno število datotek: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Prostor na voljo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Izberite mapo za shranjevanje videa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Napaka pri izvozu sličic za datoteko »%1«</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Izbrišem datoteko?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Sličice so bile shranjene v mapo %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Izberite mapo za shranjevanje sličic</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Datoteke %1 (*.gmd);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ogled prsta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija (K), ×10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna intenziteta sija</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja intenziteta</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenziteta:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Povprečna intenziteta:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna intenziteta:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Položaj histograma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenziteta:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Naprava</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Raven črne</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energija razelektritve</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Glavno</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Kot (stopinje)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Razdalja</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Vsi sektorji</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Notranji obris</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Zunanji obris</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Širina sija</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Shrani sliko prsta</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Datoteke CSV ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; – količina svetlobnih kvantov, ki jih ustvari predmet, v računalniških enotah – slikovnih pikah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (K)&lt;/b&gt; – razmerje med površino sija ORA-grama in površino sija kalibracijskega valja (za sektor ali celotno sliko).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizirana površina &lt;/b&gt;– razmerje med površino ORA-grama in površino notranjega ovala.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenziteta&lt;/b&gt; – povprečna energija svetlobnega sevanja v računalniških enotah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Notranji šum&lt;/b&gt; – količina svetlobe v notranjem obrisu ORA-grama – značilnost aktivnosti organizma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; – energija svetlobe v 10&lt;sup&gt;-2&lt;/sup&gt; džula.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (K)&lt;/b&gt; – energija, popravljena glede na kotno velikost sektorjev.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropije)&lt;/b&gt; – razmerje med zunanjim in notranjim obrisom ORA-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;KO (koeficient oblike)&lt;/b&gt; – izračuna se po formuli: KO = aL&lt;sup&gt;2&lt;/sup&gt;/S, kjer je L dolžina zunanjega obrisa ORA-grama in S površina ORA-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunanih parametrov za sektor ali celotno sliko.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Ogled dnevnikov</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Vnesite iskalni niz...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Išči naprej</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Išči nazaj</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cele besede</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Raven črne [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ojačanje [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energija razelektritve [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvenca, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Raven moči [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Dodaj osebo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Uredi osebo</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Izbrišem oznako?</translation>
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
        <translation>Džuli</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Nobenemu spletnemu brskalniku ni uspelo odpreti strani. Odprite ta naslov sami:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Datum rojstva %1 je po današnjem dnevu.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Noben predvajalnik videa ni mogel odpreti videa. To datoteko odprite sami:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Preverite, ali sta oba prsta pravilno postavljena – velikosti slik se preveč razlikujejo.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Preverite, ali sta prsta (%1 in %2) pritisnjena z enako silo in pravilno postavljena – velikosti slik se preveč razlikujejo.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Preverite pritisk in pravilen položaj prstov na elektrodi (roka: %1). Velikost včrtane elipse palca ne sme biti manjša kot pri drugih prstih.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Preverite pritisk in pravilen položaj kazalca, sredinca in prstanca na elektrodi (roka: %1). Velikosti včrtanih elips morajo biti skoraj enake.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Preverite pritisk in pravilen položaj prstov na elektrodi (roka: %1). Velikost včrtane elipse mezinca ne sme biti večja kot pri drugih prstih.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Preverite navpični položaj modre črte za prste: %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>leva in desna</translation>
    </message>
    <message>
        <source>left</source>
        <translation>leva</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desna</translation>
    </message>
</context>
</TS>
