<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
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
        <translation>Upravit štítek</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte název</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Rovnováha orgánů</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Nerovnováha orgánů, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Rovnováha vlevo</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Rovnováha vpravo</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Počet orgánů v nerovnováze vlevo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Počet orgánů v nerovnováze vpravo</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Síla nerovnováhy podle počtu orgánů</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Převaha energie vlevo</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Převaha energie vpravo</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Počet orgánů v nerovnováze, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Průměrná energie nerovnováhy,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Velmi vysoký</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Nadměrný</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Snížená</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Výrazná převaha levé ruky</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Střední převaha levé ruky</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Střední převaha pravé ruky</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Výrazná převaha pravé ruky</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Snížená</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Nelze zapsat soubor nastavení %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>zapsaný text je neúplný; disk je možná plný</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Zobrazit ladicí informace</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Dokument relace k otevření</translation>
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
        <translation>RRRR</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>Do datové složky %1 nelze zapisovat. Nastavení, protokol, mezipaměť a zapamatované přihlášení se neuchovávají; program pokračuje bez nich.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Vaše změny platí až do ukončení programu. Uloží se při další změně nebo při zavření programu, jakmile bude možné soubor zapsat.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Podrobnosti energetických projekcí</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Najetím myší na obrázek energetické projekce vyberete orgán nebo systém.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Zobrazit vyvážený pohled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Najetím myší na čakru zobrazíte popis</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Před</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Před - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Po - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Uložit energetické pole</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetické pole)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakry)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Porovnat čakry</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Porovnat pole</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Všechny systémy</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fyzický cyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emoční cyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektuální cyklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Zobrazit od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor skriptů</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Zadejte název parametru k vyhledání...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Spustit vše</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripty (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Vložit funkci</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Dokument relace %1 nelze přečíst; byl vynechán.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Výstup byl zkrácen po %1 řádcích.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument byl změněn.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Otevřít skript</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Uložit skript</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nelze otevřít „%1“</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nelze zapisovat do souboru „%1“</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Skript zastaven: běžel déle než %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Skript zastaven.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nezachycená výjimka na řádku %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Výsledky pro %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Chyba při výpočtu dat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Kamera neodpověděla včas. Zkontrolujte její připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Nesprávná poloha titanového válce.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Zařízení nelze zkalibrovat.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibrace se nezdařila. Zkontrolujte připojení kalibračního kabelu a zkuste to znovu. Pokud problém přetrvává, obraťte se na místního zástupce.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Nelze zapsat kalibrační měření %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Nastavení snímání</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Poloha elipsy</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Zobrazit sektory</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Obnovit polohu elipsy</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřního kruhu</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovaná plocha</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joulů</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Vnitřní šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Průměrná intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Poloměr oblasti analýzy</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Získat obrázek</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametry zařízení</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamický</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nahrávat video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Zařízení není připojeno</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Žádná</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Soubory PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Seznam karet</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Pište pro vyhledání...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Přidat kartu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrovat podle štítku</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Vložit měření</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez štítku</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prázdný štítek</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Upravit štítky...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Smazat uživatele &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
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
        <translation>Číslo čakry</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Název čakry</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Název centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekce na fyzickou úroveň</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Klíčová slova</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Živel</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Ovládaný smysl</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologické aspekty</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fyzické aspekty</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkční projevy</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Účinek práce s čakrou</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativní barva</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Múladhára</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Konec páteře mezi řitním otvorem a pohlavními orgány, oblast hráze</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>životní síla, moc, výdrž</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energie Země</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>čich</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>bezpečí, rozvážnost, trpělivost</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>nadledviny, kostra, páteř</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>pohybové funkce, vytrvalost</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>posílení imunity</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>reprodukční systém, oblast pánve</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svádhišthána</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod pupkem, ve výši stydké kosti</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>přitažlivost, materiální tvořivost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energie života</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>chuť</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>vášeň, sebehodnocení, strach</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>trávicí ústrojí, střeva</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>sexuální síla, vůle k ničení</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>duchovní růst</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>nadledviny, kosti, zuby, nehty</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipúra</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad pupkem, sluneční pleteň</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vůle, vytrvalost, síla, rozhodnost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>morálka</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>zrak</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>sebevyjádření, sebeprosazení</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>žaludek, slinivka břišní, exokrinní žlázy</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>koordinace pohybů</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>posílení vitality</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>slinivka břišní, játra, trávicí soustava</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anáhata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>střed hrudníku</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>láska, laskavost, soucit, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>love</source>
        <translation>láska</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>hmatové orgány</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>povinnost, odpovědnost, empatie</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>kardiovaskulární systém, krevní oběh</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>láska k sobě i k druhým</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>ovládání pocitů a emocí</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurová</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>kořen krku, brzlík</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>tvořivost, harmonie, vyrovnanost, seberealizace</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>tvořivost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluch</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>emoce, inspirace, tvorba</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>mícha, hrdlo, krk</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>dýchání, povzdech a vydávání zvuku</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>klid, čistota, jasnost</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>štítná žláza, krk, hrdlo, hlas</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ádžňa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>střed mozku, šišinka</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>moudrost, vůle</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mysl, intuice</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuice</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>rozum, vůle, intelekt, logika</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>mozek, hypofýza, hypotalamus</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>schopnost vytvářet vize</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>pochopení podstaty věcí</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hypofýza a šišinka</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrára</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>temeno hlavy, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmické vnímání, nadvědomí, jednota</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vůle, vědomí, tvořivost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivní mysl</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>duchovnost, moudrost, osvícení</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>mozek, šišinka, kůže</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>vyšší abstraktní a filozofické myšlení</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>získání schopností nadvědomí</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hypotalamus, koncový mozek, pravá mozková hemisféra</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Nervové centrum %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centra autonomního nervového systému (centra ANS)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; reprodukční systém, oblast pánve, nohy, tlusté střevo, ledviny, močový měchýř.&lt;br&gt;&lt;b&gt;Psychologické aspekty:&lt;/b&gt; bezpečí, přežití, stabilita, trpělivost, materiální potřeby.&lt;br&gt;2. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; nadledviny, kosti, zuby, nehty, tenké střevo, bedra.&lt;br&gt;&lt;b&gt;Psychologické aspekty:&lt;/b&gt; vášeň, sebehodnocení, strach, sexualita, vztahy s ostatními.&lt;br&gt;3. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; slinivka břišní, játra, trávicí soustava, žaludek, žlučník, slezina.&lt;br&gt;&lt;b&gt;Psychologické aspekty:&lt;/b&gt; sebevyjádření, sebeprosazení, vůle, osobní síla.&lt;br&gt;4. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; kardiovaskulární systém, krevní oběh, plíce, brzlík, paže.&lt;br&gt;&lt;b&gt;Fyzické aspekty:&lt;/b&gt; srdeční rytmus, krevní tlak, dýchání.&lt;br&gt;5. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; štítná žláza, krk, hrdlo, hlas, horní cesty dýchací.&lt;br&gt;&lt;b&gt;Psychologické aspekty:&lt;/b&gt; emoce, inspirace, tvorba, komunikace.&lt;br&gt;6. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; hypofýza a šišinka, oči, uši, nos.&lt;br&gt;&lt;b&gt;Psychologické aspekty:&lt;/b&gt; rozum, vůle, intelekt, logika, intuice.&lt;br&gt;7. &lt;b&gt;Řízené orgány a systémy:&lt;/b&gt; hypotalamus, koncový mozek, pravá mozková hemisféra, centrální nervový systém.&lt;br&gt;&lt;b&gt;Psychologické aspekty:&lt;/b&gt; duchovnost, moudrost, celistvost osobnosti.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Psychosomatický přístup. Souvislost energetického stavu orgánů s psychickým stavem.&lt;br&gt;Velikost centra v diagramu ukazuje jeho energii; rovnováha mezi jeho levou a pravou částí ukazuje, jak rovnoměrně se tato energie vydává.&lt;br&gt;Koridory diagramu: šedá nebo zelená – norma; žlutá – průměrná odchylka; červená – velká odchylka.&lt;br&gt;Levá strana odráží společenský život (extraverzi), pravá strana soukromý život (introverzi).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Čakra 1 – červená&lt;/font&gt;&lt;br&gt;Extrémní introverze: strach z budoucnosti, nejistota.&lt;br&gt;Extrémní extraverze: chamtivost, snaha o materiální zabezpečení.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Čakra 2 – oranžová&lt;/font&gt;&lt;br&gt;Extrémní introverze: pocit viny, nízké sebehodnocení.&lt;br&gt;Extrémní extraverze: závislost na požitcích a na uznání ostatních.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Čakra 3 – žlutá&lt;/font&gt;&lt;br&gt;Extrémní introverze: pochybnosti o sobě, nedostatek vůle.&lt;br&gt;Extrémní extraverze: snaha o moc a kontrolu.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Čakra 4 – zelená&lt;/font&gt;&lt;br&gt;Extrémní introverze: osamělost, uzavřené city.&lt;br&gt;Extrémní extraverze: sebeobětování, závislost na vztazích.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Čakra 5 – světle modrá&lt;/font&gt;&lt;br&gt;Extrémní introverze: potíže s vyjádřením sebe sama.&lt;br&gt;Extrémní extraverze: upovídanost, vnucování vlastního názoru.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Čakra 6 – modrá&lt;/font&gt;&lt;br&gt;Extrémní introverze: uzavření do vlastních představ.&lt;br&gt;Extrémní extraverze: přehnaná racionalita, nedůvěra k intuici.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Čakra 7 – purpurová&lt;/font&gt;&lt;br&gt;Extrémní introverze: odtržení od světa.&lt;br&gt;Extrémní extraverze: fanatismus, ztráta kontaktu s realitou.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymetrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Průměrná energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informace o nervovém centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informace o čakře</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Vůči druhým</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Společenský život</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Vůči sobě</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Vnitřní emoce</translation>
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
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Žádné energetické pole</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Typ měření</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Křivky</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mrak</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Velmi nízká&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Nízká&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimální&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Vysoká&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Velmi vysoká&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamické charakteristiky</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram plochy</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energie</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamika</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Odebrat z porovnání?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Načítání... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Porovnání: %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Energetická rezerva</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Porovnání: %1 – grafy</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Porovnání: %1 – diagramy</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Porovnání: %1 – mrak</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Porovnat energetické pole</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Porovnávací diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Rovnováha %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Porovnat pole</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Porovnání: %1 – statistika</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Porovnat parametry</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Stř.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie vlevo</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie zepředu</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie vpravo</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Vyrovnání čaker</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Vyrovnání nervových center</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Srovnávací zpráva</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 se neporovnává: jeho dokument nebyl stažen.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 se neporovnává: jeho dokument nelze přečíst (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 se neporovnává: neobsahuje žádnou řadu.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 se neporovnává: bylo změřeno offline a nebylo analyzováno.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 se neporovnává: nemá žádné výsledky analýzy.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 se porovnává bez: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 neobsahuje žádné snímky.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Chcete-li porovnat relace, vyberte v seznamu relací dvě nebo více relací stejného typu a stiskněte tam „Porovnat“. Zde jsou uvedeny podle typu.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Přidejte alespoň jednu další relaci tohoto typu, se kterou ji lze porovnat.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Uložit jako CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nelze zapsat %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 není dokument relace: chybí v něm uzel „%2“.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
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
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgán</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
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
        <translation>Energie L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie P</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Tvarový faktor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Tvarový faktor P</translation>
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
        <translation>Složku dat %1 používá program spuštěný jako proces %2. Toto spuštění mu bylo předáno.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Složku dat %1 používá program spuštěný jako proces %2 na %3. Se složkou dat může pracovat jen jeden program: nejprve jej zavřete.</translation>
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
        <translation>RRRR</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtr data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Konfigurace zařízení</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrovaný obrázek</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Zobrazit střed obrázku</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřního kruhu</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovaná plocha</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joulů</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Průměrná intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Zobrazit filtrované spektrum</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Připojování... Čekejte prosím.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtr šumu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Skenování</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Získat obrázek</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Načíst parametry</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Série skenování</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Počet obrázků</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametry zařízení</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nepřipojeno)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Zařízení není připojeno</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Žádná</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Uložit jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Načítání informací o zařízení...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Chyba při načítání dat</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum uvedení do provozu</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum posledního snímání</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum poslední kalibrace</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Celkový počet skenování</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Celkový počet snímání</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor zapnut</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časový limit ventilátoru</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Úroveň výkonu</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Předstih</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Levý ořez</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Použít změny</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Kamera nepotvrdila nové parametry. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte název</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Předvolba s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Smazat předvolbu?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Uživatelské</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Srdce (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Ledvina</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Ledvina (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Játra (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Zobrazit popisky</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Zobrazit nadpis</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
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
        <translation>Obrázek není ve formátu PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Obrázek udává velikost %1 x %2 pixelů, více, než může mít snímek z kamery.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Obrázek je poškozený: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Souvisí s živly</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Řídí</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Souvisí s následujícími orgány</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Projevy nerovnováhy mohou zahrnovat</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>K obnovení rovnováhy ájurvéda doporučuje</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Váta</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>vzduch a éter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>pohyb, včetně dýchání, krevního oběhu a nervových vzruchů</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>tlusté střevo, mozek, stehna, kosti, ledviny, močový měchýř, slinivka břišní</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>úzkost, nespavost, suchá kůže a trávicí potíže</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>teplá a výživná strava, pravidelný režim a praktiky podporující uzemnění a uvolnění</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>oheň a voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>trávení, metabolismus a tvorbu energie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tenké střevo, játra, slezina, žlučník, ledviny, srdce, slinivka břišní</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>podrážděnost, záněty, překyselení a kožní potíže</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>chladivá a zklidňující strava, všímavost a činnosti podporující klidný a vyrovnaný stav</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>země a voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>stavbu a promazávání v těle</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>žaludek, plíce, perikard, trojitý ohřívač, močový měchýř, slinivka břišní</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargie, přibývání na váze, překrvení a dýchací potíže</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>teplá a lehká strava, pravidelný pohyb a činnosti podporující povzbuzení a teplo</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ájurvéda, starověký lékařský systém pocházející z Indie, rozlišuje tři základní energie neboli dóši: Váta, Pitta a Kapha. Každá dóša je kombinací dvou z pěti živlů a řídí vlastní funkce těla a mysli. Každý člověk se rodí s jedinečným poměrem tří dóš, konstitucí zvanou prakriti. Když se dóši od této přirozené rovnováhy vzdálí, má nerovnováha podle tohoto učení vést ke zdravotním potížím.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informace o dóše</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Služba neposlala platná data.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Úprava dokumentu</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podtržení</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Zarovnat do bloku</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Vložit obrázek</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Vzhled stránky</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tisk dokumentu</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Dokument nelze vytisknout.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Dokument PDF nelze vytvořit.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Zpráva byla upravena.
Chcete ji před zavřením uložit jako PDF?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Úprava obrázku prstu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost štětce</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Upravit elipsu</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Obnovit elipsu</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Barva výplně</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Obrázek byl upraven.
Chcete uložit změny?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Upravit offline měření</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Nelze zapsat obrázek prstu %1. Obrázek zůstává beze změny.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Upravené obrázky prstů ještě nejsou uloženy.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Soubor měření %1 nelze zapsat: %2
Upravené obrázky zůstávají: uložte je znovu, nebo zavřete bez uložení.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Použít styl</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického skenování</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Diagram plochy</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Zobrazit optimální diagram plochy</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Orgán</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Velmi vysoká</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levá</translation>
    </message>
    <message>
        <source>right</source>
        <translation>pravá</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Pro použití individuální hudby potřebujete Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Zobrazit vyvážený pohled</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Zobrazit optimální diagram energie</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Zobrazit diagram plochy</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Energie orgánů</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Úrovně energie</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Rovnováha vlevo – vpravo (sympatikus – parasympatikus)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram plochy</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energie</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energie orgánů</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Najetím myší zobrazíte popis</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pro použití individuální hudby potřebujete Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Jak interpretovat?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nelze zapsat %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Uložit energetické pole</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetické pole)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagram plochy)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagram energie)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(rovnováha %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorytmy)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energie orgánů)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin-jang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(rovnováha orgánů)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Tyto obrázky nelze zapsat:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Uložit hudbu</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(hudba)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Soubory MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Vytvoření hudby na základě vyrovnání tohoto centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Vytvoření hudby na základě vyrovnání této čakry</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Hudbu nelze zapsat: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Závěry)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Stahování se nezdařilo: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produkty)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Zde můžete kliknutím na libovolný prst zobrazit skutečné rozložení sektorů pro každý prst – zobrazí se vyskakovací okno.&lt;br&gt;&lt;br&gt;Kliknutím na tlačítko palety (v levém horním rohu vyskakovacího okna) zobrazíte nezpracovaný obrázek ve stupních šedi.&lt;br&gt;Tento režim používá 256 odstínů, takže je pro vizuální analýzu mnohem informativnější než barevný režim s pouhými 10 odstíny.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Tato karta slouží k vizuálnímu hodnocení záře za účelem nalezení abnormálních emisí.&lt;br&gt;&lt;br&gt;Světlo kolem modelu těla není fotografie: je to projekce sektorů všech deseti obrázků prstů na zóny těla, které sektory zastupují, vykreslená umělými barvami. Levý a pravý pohled ukazují obě strany, prostřední pohled přední stranu.&lt;br&gt;&lt;br&gt;Hledejte místa, kde je záře mnohem užší nebo mnohem širší než kolem zbytku těla, mezery v obrysu a jednotlivé jasné body. Najetím myší na část záře zjistíte, ze kterého sektoru prstu pochází; kliknutím otevřete daný prst.&lt;br&gt;&lt;br&gt;Číslo v nadpisu je energie předního pohledu v 10&lt;sup&gt;-2&lt;/sup&gt; joulů. Nezpracované obrázky prstů ve stupních šedi jsou na kartě „Prsty“.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Program „Rovnováha jin – jang“ se zabývá 12 energetickými meridiány podle tradiční čínské medicíny (TČM).&lt;br&gt;&lt;br&gt;Každý meridián je napájen ze sektorů obrázků prstů: sektory levé ruky dávají levou stranu meridiánu, sektory pravé ruky jeho pravou stranu. Vyberte meridián v seznamu a zobrazí se jeho průběh na těle, jeho sektory na prstech a popis.&lt;br&gt;&lt;br&gt;Pro každý meridián jsou uvedeny dvě hodnoty, v závorce za jeho názvem a jako dva čtverečky před ním: energie (levý čtvereček), průměrná energie jeho sektorů v 10&lt;sup&gt;-2&lt;/sup&gt; joulů, a rovnováha (pravý čtvereček), jak blízko si jsou energie jeho levé a pravé strany, přičemž 100% znamená shodu.&lt;br&gt;&lt;br&gt;Meridián, který má sektory jen na jedné ruce, nemá druhou stranu k porovnání, proto nezobrazuje rovnováhu a jeho pravý čtvereček zůstává prázdný.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Na této kartě vidíte integrální parametry celého skenování. Jsou k dispozici pro úplná skenování a pro stresové testy.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stres&lt;/b&gt; – napětí nervového systému: „Klid“ 0,0 až 2,0, „Optimální“ 2,0 až 3,0, „Zvýšený“ 3,0 až 4,0, „Vysoký“ 4,0 až 6,0, „Velmi vysoký“ 6,0 až 8,0, „Nadměrný“ 8,0 až 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energie&lt;/b&gt; – energetická rezerva celého těla: „Nízká“ pod 20, „Snížená“ 20 až 40, „Optimální“ 40 až 60, „Zvýšená“ 60 až 80, „Vysoká“ nad 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Rovnováha orgánů&lt;/b&gt; – jak rovnoměrně je energie párových orgánů rozdělena mezi levou a pravou stranu: „Velmi nízká“ pod 40%, „Nízká“ 40% až 70%, „Optimální“ 70% až 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Nerovnováha orgánů, %&lt;/b&gt; – která strana převládá a jak silně; záporné hodnoty znamenají levou ruku, kladné pravou: „Optimální“ -5 až 5, „Střední“ 5 až 10, „Vysoká“ 10 až 15 oběma směry.&lt;br&gt;&lt;br&gt;&lt;b&gt;Počet orgánů v nerovnováze&lt;/b&gt; – kolik orgánů má více energie vlevo (levý sloupec) a vpravo (pravý sloupec): „Optimální“ do 5, „Střední“ 5 až 10, „Vysoký“ nad 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Průměrná energie nerovnováhy&lt;/b&gt; – jak velký je rozdíl mezi stranami, v 10&lt;sup&gt;-2&lt;/sup&gt; joulů: „Optimální“ do 1,5, „Střední“ 1,5 až 2,3, „Vysoká“ nad 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Hodnota pro každý orgán a systém vychází z parametru plochy záře: poměru záře prstu a záře kalibračního válce.&lt;br&gt;&lt;br&gt;Levý kruh ukazuje sektory levé ruky, pravý kruh sektory pravé ruky. Zelený prstenec je optimální rozsah od -1 do 1; body uvnitř něj jsou snížené (pod -1) nebo nízké (pod -2), body vně něj zvýšené (nad 1) nebo vysoké (nad 2). „Zobrazit optimální diagram plochy“ vykreslí optimální rozsah jako referenci.&lt;br&gt;&lt;br&gt;Sektor, který se mezi levým a pravým diagramem výrazně liší, ukazuje na nerovnováhu daného orgánu nebo systému: porovnejte obě strany sektor po sektoru. Rozdíly, které se opakují v několika skenováních, jsou důležitější než jednotlivý rozdíl. Kliknutím na sektor otevřete obrázek jeho prstu.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Hodnota pro každý orgán a systém vychází z parametru energie (plocha * intenzita * korekční koeficient).&lt;br&gt;&lt;br&gt;Hodnoty jsou v 10&lt;sup&gt;-2&lt;/sup&gt; joulů: do 2 nízká, 2 až 4 snížená, 4 až 6 optimální, 6 až 8 zvýšená, nad 8 vysoká. Energetická rezerva pod diagramem udává, kolik energie má tělo v záloze.&lt;br&gt;&lt;br&gt;Stejně jako v diagramu plochy je levý kruh levá ruka a pravý kruh pravá ruka; sektor, který se mezi nimi výrazně liší, ukazuje na nerovnováhu daného orgánu nebo systému.&lt;br&gt;&lt;br&gt;„Zobrazit diagram plochy“ překryje hodnoty energie hodnotami plochy. Sektory, jejichž energie je výrazně nad tím, co naznačuje jejich plocha, jsou označeny žlutě, ty výrazně pod ní červeně, ostatní zeleně.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Seznam orgánů a systémů, které mají sektory na obou rukou. Věnujte pozornost zvýrazněným sloupcům a také nejvyšším a nejnižším sloupcům, i když nejsou zvýrazněné.&lt;br&gt;Ztlumené sloupce – nerovnováha pod 20%, normální stav.&lt;br&gt;Zvýrazněné sloupce – stav nerovnováhy, významný (přes 20%) rozdíl energie mezi levou a pravou rukou.&lt;br&gt;Dočasná nerovnováha se může objevit téměř u jakéhokoli orgánu nebo systému – může jít o normální adaptační reakci organismu na jakékoli vnitřní či vnější procesy a vlivy.&lt;br&gt;Pro interpretaci je důležité vidět výsledky několika skenování dané osoby a najít sloupce, které jsou často nebo trvale v nerovnováze.&lt;br&gt;Pokud je například některý sloupec zvýrazněn jen v 1 ze 4 skenování, jde nejspíše o dočasnou adaptaci. Není se čeho obávat.&lt;br&gt;Nerovnováha vyšší než 40% se považuje za významnou, i když byla zachycena jen jednou. Skutečnou hodnotu nerovnováhy najdete na kartě „Energie orgánů“.&lt;br&gt;&lt;i&gt;&lt;b&gt;Tip&lt;/b&gt;: Najděte nejvýše 3 orgány s největší nerovnováhou a soustřeďte se na ně.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Úplný seznam orgánů a systémů s odpovídajícími úrovněmi energie a rovnováhy.&lt;br&gt;Hodnoty jsou stejné jako na kartě „Rovnováha“ a v diagramech „Energetická rezerva“ a navíc průměrné hodnoty za celý systém.&lt;br&gt;Zde můžete hodnotit nejen parametry energie a rovnováhy, ale také vizuálně analyzovat záři a vidět, které sektory se berou v úvahu.&lt;br&gt;Levý čtvereček představuje hodnotu energie, pravý čtvereček hodnotu rovnováhy. Skutečné hodnoty jsou uvedeny ve stejném pořadí v závorce hned za názvem orgánu nebo systému.&lt;br&gt;V trávicí soustavě má většina orgánů sektory jen na jedné ruce – proto nemají parametr rovnováhy (nelze jej vypočítat). U těchto orgánů vidíte pouze parametr energie.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Tento graf závisí na datu narození, protože všechny 3 biorytmy – fyzický, emoční a intelektuální – se počítají od tohoto data. Pokud karta nemá zadané datum narození, karta „Biorytmy“ se ve výsledcích skenování nezobrazí.&lt;br&gt;&lt;br&gt;Každý cyklus má vlastní délku (vlnovou délku). Můžete vybrat měsíce, pro které chcete zobrazit předpověď.&lt;br&gt;&lt;br&gt;Věnujte pozornost dnům, kdy jsou všechny 3 cykly na dně (hypofunkce). Tyto dny mohou pro danou osobu představovat obtížné období. Požádejte ji, aby byla v takové dny opatrnější.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Energetická zpráva)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Hudbu nelze vytvořit: chybí její zvuk %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Hudba byla uložena do %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>L/P</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Nejnižší energie</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Žádný orgán ani systém nemá energii pod optimální zónou.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Největší nerovnováha</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Žádný párový orgán se mezi levou a pravou stranou neliší o více než %1%.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Žádný orgán není v nerovnováze.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Počet orgánů v nerovnováze: %1 na levé straně, %2 na pravé straně.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Žádný párový orgán ani systém se mezi levou a pravou stranou neliší o více než %1%.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Tato relace byla změřena offline a nebyla analyzována: služba vypočítá její výsledky po nahrání relace. Do té doby se zobrazují jen snímky prstů.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Tato relace nemá výsledky analýzy: počítají se ze všech deseti prstů a z nich bylo změřeno %1.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Tato relace nemá výsledky analýzy: služba ze snímků jejích prstů žádné nezískala.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Rovnováha jin – jang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. j.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Poslední skenování</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Odeslat...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Odeslat uživateli</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrovat podle data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrovat podle typu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Vyjmout pro vložení do jiné karty</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Vložit měření</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Pište pro vyhledání...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Pište pro zadání textu...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez štítku</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prázdný štítek</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Upravit štítky...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Smazat měření?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Zadejte PŘIHLAŠOVACÍ JMÉNO uživatele %1, kterému chcete měření odeslat.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Chyba při odesílání měření.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Neplatné přihlašovací jméno.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Měření již bylo odesláno.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Měření bylo odesláno.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Poznámka k měření z %1 není uložena.
Chcete ji uložit?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Poznámku k měření z %1 nelze uložit: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Chyba při načítání souboru měření.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Stahování se nezdařilo: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>dokument nedorazil celý</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energetická skenování</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od uživatele</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Přijatá skenování</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Úplné skenování</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový test</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skenování jednoho prstu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Před a po</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Skenování meditace</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Neplatná návratová hodnota.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Série prostředí pro %1 zahájená %2 nebyla nahrána: %3 Zůstává uložena a bude znovu odeslána při příštím spuštění.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Typ relace %1 je neznámý.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Série prostředí osoby %1 zahájená %2 byla zaznamenána pod přihlášením %3. Je uchována a nahraje se, až se %3 přihlásí.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Možnosti exportu</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektory</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Vyberte alespoň jeden parametr a sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Načítání obrázků...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Změnit velikost obrázku...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopírovat obrázek do schránky</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Vyberte obrázek</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>%1 nelze vložit: není to obrázek a jako text je větší než %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Močový měchýř</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Močový měchýř (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Krční páteř</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Krční páteř (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Kostrč</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Kostrč (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Tlusté střevo</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Tlusté střevo (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Srdce (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Hormonální systém</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Hormonální systém (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Imunitní systém (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Čelist</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Čelist (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Ledvina</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Ledvina (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Játra (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Bederní páteř</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Bederní páteř (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Plíce</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Plíce (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervový systém</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Nervový systém (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Křížová kost</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Křížová kost (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Žaludek</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Žaludek (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Hrudní páteř</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Hrudní páteř (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Odebrat obrázek prstu</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Vnitřní plocha</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Vnitřní šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. plocha</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KT</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Plocha vnějšího obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Úroveň šumu</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Počáteční úhel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Koncový úhel</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Počáteční index obrysu</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Koncový index obrysu</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pravý palec</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Pravý ukazováček</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Pravý prostředníček</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Pravý prsteníček</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Pravý malíček</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Levý palec</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Levý ukazováček</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Levý prostředníček</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Levý prsteníček</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Levý malíček</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palec pravé ruky</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Ukazováček pravé ruky</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Prostředníček pravé ruky</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Prsteníček pravé ruky</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Malíček pravé ruky</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palec levé ruky</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Ukazováček levé ruky</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Prostředníček levé ruky</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Prsteníček levé ruky</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Malíček levé ruky</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Možnosti zprávy</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>O programu Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram plochy</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagram energie</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiány jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkční stav orgánů a systémů</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Závěry a doporučení</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Nelze přečíst %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Vnoření hlubší než %1 úrovní.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Prvek nejvyšší úrovně %1 je hodnota, nikoli uzel.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Náhled obrázku</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Počet pixelů</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Přerušené měření</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Ponechat</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Přerušené měření osoby %1 nelze ponechat: %2. Zůstává uchováno a při příštím spuštění bude nabídnuto znovu.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Byla nalezena přerušená série prostředí osoby %1 (zahájena %2, zaznamenané hodnoty: %3). Ponechat ji jako offline měření k pozdějšímu nahrání, nebo ji zahodit?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Bylo nalezeno přerušené měření osoby %1 (zahájeno %2, snímané prsty: %3). Ponechat je jako offline měření k pozdějšímu nahrání, nebo je zahodit?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Neplatná návratová hodnota</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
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
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Štítky [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Přidat štítky</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Přejít na</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Smazat štítek?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Řada je kratší než interval: nebyl přidán žádný štítek.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval štítků</translation>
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
        <translation>Přípona</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Čeština</translation>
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
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Stř.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Přihlášení</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nepotřebujete se připojit?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Pracovat offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Smazat můj účet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Zapomněli jste heslo?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Přihlásit</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Používáte starou verzi softwaru %1. Aktualizujte prosím %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Služba přihlášení odmítla (chyba %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Zdroj dat nelze inicializovat: adresa služby „%1“ není platná (nastavení %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Přihlášení bylo zrušeno.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Služba neodpověděla včas. Zkuste to později.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ruční měřítko</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Ukončit</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Soubor</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné skenování</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový test</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Můj účet</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Uložit ladicí informace...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedávná</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Přijatá</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Nahrát offline měření</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Zaznamenaná videa</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Zobrazit ladicí informace...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ladění zařízení</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zastavte měření.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Během nahrávání nelze zavřít.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Otevřít soubor...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Soubory %1 (*.gmd);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Uložit ladicí informace</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Soubory ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Ukládání ladicích informací</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Buďte prosím trpěliví. Může to chvíli trvat.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Ladicí informace nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Je k dispozici nová verze %1 (&lt;b&gt;%2&lt;/b&gt;). Chcete ji nyní stáhnout a nainstalovat?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Aktualizační program se nepodařilo spustit. %1 pokračuje s touto verzí.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Nelze otevřít %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Ladicí informace byly uloženy do %1.</translation>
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
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tisknout vše</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Uložit do CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Uložit vybrané</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Uložit vybrané do nového souboru</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tisknout vybrané</translation>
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
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Umístěte štítky na začátek a konec oblastí vlivu a oblastí pozadí. Výpočet vyhodnotí statistický rozdíl mezi těmito oblastmi. Štítek přidáte pravým tlačítkem myši.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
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
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktivní / geopatogenní stres</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Nepoužívat</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drasticky zpomaluje, odčerpává energii</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Nízká aktivita</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditace</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Zpomalení metabolismu, zklidnění</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normální aktivita</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Spánek, obnova energie, odpočinek</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Udržování normální funkční aktivity</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Vysoká aktivita</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Práce, sportovní aktivity</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivace metabolismu</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktivní</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hyperaktivace, rychlé vyčerpání</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormální</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotické změny úrovně stresu</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Počet bodů</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odchylka S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentův t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mannův-Whitneyho U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Úroveň aktivity prostředí</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. j.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Typ prostředí</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Vliv na člověka</translation>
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
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tisknout vše</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Uložit do CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Uložit vybrané</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Uložit vybrané do nového souboru</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tisknout vybrané</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mrak</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Přehrát video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>led</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>úno</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>bře</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>dub</translation>
    </message>
    <message>
        <source>May</source>
        <translation>kvě</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>čvn</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>čvc</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>srp</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>zář</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>říj</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>pro</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. j.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Odchylka plochy</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Střední plocha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Úroveň psychodynamiky</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamické charakteristiky</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Převaha procesů vzruchu</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Převaha procesů útlumu</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Stabilní psychodynamika. Nervový systém je silný: stav je harmonický a vyrovnaný a člověk je nejspíše spokojen se životem.&lt;br&gt;- Pozornost spočívá na jednom úkolu a jednom cíli.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Pohyblivá psychodynamika. Člověk se zabývá několika úkoly najednou, které stojí energii, příliš mnoha úkoly nebo několika významnými úkoly, které táhnou pozornost různými směry.&lt;br&gt;- Dlouhodobému soustředění může bránit i duševní nebo fyzická únava.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Nestabilní psychodynamika. Labilita je vysoká a nervový systém slabý: člověk je velmi nervózní, cíle a myšlenky přeskakují z jednoho na druhé.&lt;br&gt;- Úzkost je vysoká; možná je nesoustředěnost nebo panika.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Úroveň seberealizace osobnosti.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilita sociálního sebevnímání, pohodlí sociálního prostředí.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situační kontrola.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emoční labilita.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Připravenost ke komunikaci.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Rovnováha vědomí a podvědomí.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Úroveň intelektuálního soustředění.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Sebejistý člověk s jasným cílem.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Potřeba ukázat se nebo se prokázat před příliš mnoha lidmi nebo v příliš mnoha věcech.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Velmi nejistý: obavy, jak člověka vidí ostatní, nebo panika ze změn v životě.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Uvolněný a důvěřivý; v prostředí se cítí dobře, má jasný cíl.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Několik stejně důležitých úkolů neustále mění plány člověka.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stres ze ztráty pocitu bezpečí nebo z globálních změn v životě.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>V klidu: žádná kontrola není potřeba, nebo jen kontrola jedné určité situace.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Příliš mnoho změn najednou nebo náhodné události silně zatěžují.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panika z iracionálního strachu nebo z nepříznivých událostí, které nelze ovlivnit.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Spokojenost s emočním kontaktem; pozornost je upřena na určité lidi.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Pohyblivý temperament nebo několik objektů emocí současně.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Silný stres, panika nebo nestabilní psychoemoční stav.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonický stav: žádná potřeba komunikovat, ale ani neochota.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Konflikt mezi potřebou komunikovat a nepřipraveností na to.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Silný konflikt mezi potřebou komunikovat a nepřipraveností na to, až k panice.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmonie a klid; žádná rozhodnutí vyžadující intuici.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Úzkost z nebezpečí, které je cítit, ale nelze je lokalizovat, nebo z příliš mnoha znepokojivých věcí.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Sklon k panickým atakám; nestabilní, úzkostný stav.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Plný síly; intelektuální úkoly buď chybí, nebo jsou jasně vymezené.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Pohyblivá povaha nebo několik stejně důležitých intelektuálních úkolů.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Nesoustředěnost a roztržitost způsobená stresem, nemocí nebo látkami.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Sklíčenost nebo taková únava, že na názoru ostatních už nezáleží.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Vyčerpání: nezbývá síla na zlepšení pohodlí nebo vztahů.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Vyčerpání: situační kontrola není možná.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Unavený, možná sklíčený; emoce se neprojevují.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Velmi unavený a nepřipravený komunikovat.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Iracionální strach z určitého objektu nebo ulpívání na rozhodnutí přijatém bez podkladů.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Velmi unavený a neschopný intelektuální práce.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Potřeba něco dokázat sobě nebo blízkým lidem.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Potřeba pohodlí pro sebe a blízké, samoty nebo fyzického kontaktu.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Potřeba řídit a kontrolovat v rodině.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>City směřují k určitým blízkým lidem.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Potřeba komunikovat jen s blízkými lidmi nebo na určité téma.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Předvídání událostí nebo rozhodování v nejistotě v osobních záležitostech; intuitivní vnímání blízkého člověka.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Intelektuální soustředění na osobní cíle.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Potřeba ukázat se jako odborník nebo vůdce ve společnosti.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Potřeba aktivní, přátelské atmosféry venku nebo změny prostředí.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Potřeba řídit a kontrolovat ve společnosti.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Práce nebo životní cíl věnovaný péči o lidi a lásce k nim.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Potřeba komunikovat se společností.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Předvídání událostí nebo rozhodování v nejistotě v práci nebo ve společnosti.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Intelektuální soustředění na pracovní nebo společensky významné cíle.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hyperaktivita a silné emoční vzrušení.&lt;br&gt;- Monotónní soustředěná práce nyní není možná.&lt;br&gt;- Ke zklidnění je potřeba intenzivní fyzická aktivita.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Snadno a rychle začíná jednat a hodí se pro aktivní úkoly.&lt;br&gt;- Soustředěná intelektuální práce vyžaduje klidné prostředí.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Silně útlumový stav: meditace, hluboké soustředění nebo velká únava.&lt;br&gt;- Rychlá, aktivní práce nyní není možná.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Sklon k sedavé, soustředěné a pečlivé práci.&lt;br&gt;- Nejlépe pracuje v tichu a s málo lidmi kolem.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Vyrovnaný stav.&lt;br&gt;- Zvládne jakýkoli známý úkol, aktivně nebo soustředěně.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibrační data neexistují nebo jsou zastaralá. Proveďte kalibraci.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Čekejte prosím. Probíhá zpracování na pozadí.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné skenování</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilátor</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenovat</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatické čištění</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa nahoru</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyzovat</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový test</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skenování jednoho prstu</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Vyberte prst ke skenování</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte prst na objektiv zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Skenovat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skenovat sérii</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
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
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Vložte kovový válec do okénka objektivu zařízení a klikněte na &lt;b&gt;Start&lt;/b&gt;. Před kalibrací očistěte skleněné povrchy suchým hadříkem.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Náhled obrázku</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Zařízení %1 nebylo nalezeno!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Nyní připojte zařízení k počítači.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibrace se nezdařila!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Zkontrolujte polohu kovového válce a obou kontaktních konců kalibračního vodiče a zkuste to znovu. Pokud se tato zpráva objeví znovu, obraťte se na svého prodejce.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vyjměte kovový válec, vyvětrejte prostor kolem skleněné elektrody a kovový válec vraťte zpět.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Další cyklus začne za %n sekundu</numerusform>
            <numerusform>Další cyklus začne za %n sekundy</numerusform>
            <numerusform>Další cyklus začne za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Příprava výsledků</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Buďte prosím trpěliví. Může to chvíli trvat.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Přepočítávání prstů</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Nový</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte předmět na objektiv zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Skenovat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Výpočet a vizualizace nejsou v režimu offline k dispozici. Proveďte skenování Corvane offline a přihlaste se do softwaru %1, abyste viděli výsledky.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Vyberte složku s obrázky prstů</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skenování dokončeno. Klikněte na &lt;b&gt;Analyzovat&lt;/b&gt; a data se odešlou.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Čekejte prosím %1 s...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte &lt;b&gt;%1&lt;/b&gt; na objektiv zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Skenovat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Chyba při výpočtu dat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Zastavit měření?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Změnit aktuální prst a přepočítat?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Odebrat obrázek prstu?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibrace dokončena.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Emulátor kamery nelze kalibrovat: jeho záře nesleduje výkon. Běh pouze porovná jeho snímky s kalibračními hodnotami, které pro něj poskytuje služba.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Prsty nasnímané v tomto měření ještě nejsou uloženy.
Chcete měření před odchodem analyzovat?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Měření ještě není úplné, a proto ho nelze analyzovat: dosud nasnímané prsty se při odchodu ztratí.
Zahodit je a opustit měření?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Série se stále zaznamenává a ještě není uložena.
Chcete ji zastavit a uložit, co zaznamenala?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Série stále pořizuje snímky a ty ještě nejsou uloženy.
Chcete ji zastavit a ponechat dosud pořízené snímky?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Prsty nasnímané v tomto měření ještě nejsou uloženy.
Chcete měření před odchodem ponechat k pozdějšímu nahrání?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Měření ještě není úplné a dosud nasnímané prsty nejsou uloženy.
Chcete je ponechat jako offline měření k pozdějšímu nahrání?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Série se zastavila dříve, než cokoli zaznamenala, proto nebylo nic uloženo.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Série zatím nic nezaznamenala, takže není co uložit.
Chcete ji zastavit a odejít?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Série skončila, proto štítek nebyl přidán.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analyzovat (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Pořízené obrázky: %1 z %n potřebných pro analýzu.</numerusform>
            <numerusform>Pořízené obrázky: %1 z %n potřebných pro analýzu.</numerusform>
            <numerusform>Pořízené obrázky: %1 z %n potřebných pro analýzu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nové měření</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Režim offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Zadejte jméno osoby nebo název prostředí:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Zadejte jméno, datum narození a pohlaví existujícího uživatele přesně tak, jak jsou uvedeny ve vašem účtu. Pokud do polí „Pracovat offline“ zadáte údaje nového uživatele, při příštím přihlášení se automaticky vytvoří nový profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Začněte psát text...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Zvolte typ skenování:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné skenování</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový test</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skenování jednoho prstu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importovat staré</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skenování bylo uloženo. Pro zobrazení výsledků se přihlaste do softwaru a klikněte na &lt;b&gt;Nahrát&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zastavte měření.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Obrázek %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Velmi vysoká</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srdce</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin plic</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jater</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin sleziny</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin perikardu</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tenkého střeva</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang tlustého střeva</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žlučníku</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang žaludku</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojitého ohřívače</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang močového měchýře</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskulární systém</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Srdce (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Ledvina</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Ledvina (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Játra (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Plíce</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Plíce (W)</translation>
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
        <translation>Močový systém</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Váta</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>Živel: Oheň&lt;br /&gt;Řízení:&lt;br /&gt;- Kardiovaskulární systém&lt;br /&gt;- Mozková kůra&lt;br /&gt;- Hypotalamus a hypofýza&lt;br /&gt;- Vegetativní orgány&lt;br /&gt;- Pocení, čich&lt;br /&gt;- Max. – 11–13 h; min. – 23–1 h&lt;!-- sep --&gt;Řídí krevní oběh, cévy a mysl. Nerovnováha se projevuje bušením srdce, neklidným spánkem, úzkostí a vzrušivostí. V rovnováze dává radost, jasné myšlení a klid.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Živel: Kov&lt;br /&gt;Řízení:&lt;br /&gt;- Dýchací soustava&lt;br /&gt;- Kůže a ochlupení&lt;br /&gt;- Nos a hrdlo&lt;br /&gt;- Max. – 3–5 h; min. – 15–17 h&lt;!-- sep --&gt;Fyzické nerovnováhy: kašel, dušnost, časté nachlazení, suchá kůže. Emoční nerovnováhy: smutek, žal, uzavřenost. V rovnováze: hluboké dýchání, otevřenost a schopnost pustit.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Živel: Dřevo&lt;br /&gt;Řízení:&lt;br /&gt;- Játra a tvorba žluči&lt;br /&gt;- Svaly a šlachy&lt;br /&gt;- Oči a zrak&lt;br /&gt;- Max. – 1–3 h; min. – 13–15 h&lt;!-- sep --&gt;Fyzické nerovnováhy: svalové napětí, bolesti hlavy, potíže s trávením a zrakem. Emoční nerovnováhy: hněv, podrážděnost, frustrace. V rovnováze: pružnost, plánování a rozhodnost.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Živel: Země&lt;br /&gt;Řízení:&lt;br /&gt;- Slezina a slinivka břišní&lt;br /&gt;- Trávení a vstřebávání&lt;br /&gt;- Pojivová tkáň&lt;br /&gt;- Max. – 9–11 h; min. – 21–23 h&lt;!-- sep --&gt;Fyzické nerovnováhy: slabé trávení, únava, tíha, otoky. Emoční nerovnováhy: starosti, přemýšlení. V rovnováze: stabilita, soustředění a péče.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Živel: Voda&lt;br /&gt;Řízení:&lt;br /&gt;- Ledviny a močová soustava&lt;br /&gt;- Kosti, zuby a sluch&lt;br /&gt;- Reprodukční systém&lt;br /&gt;- Max. – 17–19 h; min. – 5–7 h&lt;!-- sep --&gt;Fyzické nerovnováhy: bolesti v kříži, studené končetiny, únava, potíže se sluchem. Emoční nerovnováhy: strach, nejistota. V rovnováze: vytrvalost, vůle a vitalita.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Živel: Oheň&lt;br /&gt;Řízení:&lt;br /&gt;- Ochrana srdce&lt;br /&gt;- Krevní oběh a sexuální funkce&lt;br /&gt;- Citové vztahy&lt;br /&gt;- Max. – 19–21 h; min. – 7–9 h&lt;!-- sep --&gt;Fyzické nerovnováhy: tíseň na hrudi, narušený krevní oběh. Emoční nerovnováhy: zranitelnost, potíže ve vztazích. V rovnováze: vřelost, otevřenost a důvěra.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Živel: Oheň&lt;br /&gt;Řízení:&lt;br /&gt;- Tenké střevo&lt;br /&gt;- Oddělování čistého od nečistého&lt;br /&gt;- Ramena a krk&lt;br /&gt;- Max. – 13–15 h; min. – 1–3 h&lt;!-- sep --&gt;Fyzické nerovnováhy: nadýmání, špatné vstřebávání, bolest ramen a krku. Emoční nerovnováhy: zmatenost, nerozhodnost. V rovnováze: jasný úsudek a rozlišovací schopnost.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Živel: Kov&lt;br /&gt;Řízení:&lt;br /&gt;- Tlusté střevo&lt;br /&gt;- Vylučování&lt;br /&gt;- Kůže, nos a zuby&lt;br /&gt;- Max. – 5–7 h; min. – 17–19 h&lt;!-- sep --&gt;Fyzické nerovnováhy: zácpa nebo průjem, kožní potíže, potíže s dutinami. Emoční nerovnováhy: lpění, tvrdohlavost. V rovnováze: uvolnění a obnova.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Živel: Dřevo&lt;br /&gt;Řízení:&lt;br /&gt;- Žlučník a žluč&lt;br /&gt;- Boky těla a klouby&lt;br /&gt;- Spánek&lt;br /&gt;- Max. – 23–1 h; min. – 11–13 h&lt;!-- sep --&gt;Fyzické nerovnováhy: trávení tuků, bolesti hlavy ve spáncích, ztuhlé klouby. Emoční nerovnováhy: nerozhodnost, zášť. V rovnováze: odvaha a dobrý úsudek.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Živel: Země&lt;br /&gt;Řízení:&lt;br /&gt;- Žaludek&lt;br /&gt;- Chuť k jídlu a trávení&lt;br /&gt;- Přední část těla&lt;br /&gt;- Max. – 7–9 h; min. – 19–21 h&lt;!-- sep --&gt;Fyzické nerovnováhy: pálení žáhy, nevolnost, narušená chuť k jídlu. Emoční nerovnováhy: úzkost, nespokojenost. V rovnováze: ukotvenost a spokojenost.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Živel: Oheň&lt;br /&gt;Řízení:&lt;br /&gt;- Tělesná teplota&lt;br /&gt;- Metabolismus vody&lt;br /&gt;- Endokrinní rovnováha&lt;br /&gt;- Max. – 21–23 h; min. – 9–11 h&lt;!-- sep --&gt;Fyzické nerovnováhy: zimnice nebo horko, otoky, hormonální poruchy. Emoční nerovnováhy: zahlcení, nedostatek harmonie. V rovnováze: přizpůsobivost a vnitřní harmonie.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Živel: Voda&lt;br /&gt;Řízení:&lt;br /&gt;- Močový měchýř&lt;br /&gt;- Záda a páteř&lt;br /&gt;- Autonomní nervový systém&lt;br /&gt;- Max. – 15–17 h&lt;!-- sep --&gt;Fyzické nerovnováhy: bolesti zad, časté močení, napětí podél páteře. Emoční nerovnováhy: neklid, žárlivost. V rovnováze: vytrvalost a klid.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Vzhled stránky</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Velikost stránky</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Okraje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Čísla stránek</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Zobrazit čísla stránek</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Svislá poloha</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vodorovná poloha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Zápatí</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 palců)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 palců</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Vyberte obrázek</translation>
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
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického skenování</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analýza energetického skenování)</translation>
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
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Zaškrtněte alespoň jednu možnost</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Obrázek %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Obrázek udává %1 x %2 pixelů, více než %3 milionů pixelů, které obrázek smí mít.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Obrázek je poškozený nebo neúplný.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Obecné&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Název souboru&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vytvořeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Změněno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informace o uživateli&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jméno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pohlaví&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum narození&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Přidat poznámku&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Rozložení energie</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Energetická centra</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prázdný</translation>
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
        <translation>Nedostatek volného místa na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 vyžaduje další volné místo. Uvolněte místo na disku odstraněním starých nebo nepotřebných souborů.

Volné místo %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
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
        <translation>Bajtů</translation>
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
        <translation>Chyba</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Vybrat...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Další...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Zařízení připojeno</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Zařízení odpojeno</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Připojování k hostiteli</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Vzdálené připojení navázáno</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Vzdálené připojení ukončeno</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Chyba připojení: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Nastavování parametrů zpracování obrazu...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Čtení bajtů... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Zápis bajtů... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Přenosovou službu na %1 se nepodařilo zastihnout (%2). Zkontrolujte připojení k internetu a zda firewall nebo proxy neblokuje %3; budou následovat další pokusy.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>spojení bylo uzavřeno</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Dokument PDF nelze vytvořit.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Nelze vytvořit obrázky stránek.</translation>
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
        <translation>Šířka obrázku</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Výška obrázku</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Změnit velikost obrázku</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nelze zapsat %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Soubor CSV nelze zapsat.</translation>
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
        <translation>P</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Každou sekundu</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Každých %1 s</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Na serveru nelze vytvořit měření, obraťte se na správce.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Server odmítl vytvořit měření (chyba %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Chyba připojení k serveru.
Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Server nepřijal obrázek prstu (chyba %1). Naskenujte prst znovu.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Obrázek prstu nelze uložit do složky mezipaměti.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Nelze vytvořit deník série %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Nahrávání videa zastaveno: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamický</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Nelze spustit nahrávání videa: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Nelze dokončit video: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Měření nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Nelze zapsat obrázek prstu %1: %2. Prst nebyl převzat; naskenujte jej znovu, až bude na disku místo.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Nelze zapsat deník série %1: %2. Série nebyla spuštěna.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Nelze zapsat deník série %1: %2. Série byla zastavena; dříve zaznamenané řádky zůstávají zachovány.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Měření nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Série nebyla nahrána: %1 Zůstává mezi offline měřeními k pozdějšímu nahrání.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Snímek z kamery nebylo možné analyzovat, proto nebylo nic zachyceno. Zkontrolujte připojení kamery a skenujte znovu.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Deník měření %1 nelze zapsat. Měření nebylo zahájeno.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Složka %1 neobsahuje žádné obrázky, které by tato relace mohla importovat.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Ani deník měření nelze opravit: po pádu programu se nabídnuté měření může od tohoto lišit.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Deník měření %1 nelze zapsat. Prst nebyl převzat; naskenujte jej znovu, až bude na disku místo.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Deník měření %1 se také nepodařilo opravit, proto se do něj už nic nezapisuje a žádný prst se nepřevezme, dokud jej nebude možné zapsat znovu. Uložte měření, abyste zachovali pořízené prsty.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Vyberte ze seznamu:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Vybrané zařízení:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Zařízení momentálně není připojeno.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Vyberte vhodné zařízení</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Otevře se první zařízení, které toto připojení najde.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Libovolné zařízení</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Zadejte název složky</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Vyberte platnou složku</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Soubor byl změněn.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Relaci nelze uložit; okno zůstává otevřené.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Vyjmout vybrané?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Server měření odmítl (kód %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Odpověď serveru nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to znovu.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velké ikony panelu nástrojů</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Jednoduché zobrazení</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametry grafů</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Dělení stupnice</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Zobrazit sekundy</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Zobrazit body</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Barva popisků</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Barva výběru</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Sdílet obrázek</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Chyba při sdílení.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Zpráva odeslána.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Zadejte e-mailovou adresu</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Zadejte e-mailovou adresu příjemce.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Neplatná e-mailová adresa.</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>relaci nelze zobrazit</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Vybrat písmo</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Rozsah dat:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fyzický cyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emoční cyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektuální cyklus</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Tato osoba má i relace mimo tento rozsah: první dne %1, poslední dne %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Relace před tímto rozsahem: %n, dne %1.</numerusform>
            <numerusform>Relace před tímto rozsahem: %n, dne %1.</numerusform>
            <numerusform>Relace před tímto rozsahem: %n, dne %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Relace před tímto rozsahem: %n, od %1 do %2.</numerusform>
            <numerusform>Relace před tímto rozsahem: %n, od %1 do %2.</numerusform>
            <numerusform>Relace před tímto rozsahem: %n, od %1 do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Relace po tomto rozsahu: %n, dne %1.</numerusform>
            <numerusform>Relace po tomto rozsahu: %n, dne %1.</numerusform>
            <numerusform>Relace po tomto rozsahu: %n, dne %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Relace po tomto rozsahu: %n, od %1 do %2.</numerusform>
            <numerusform>Relace po tomto rozsahu: %n, od %1 do %2.</numerusform>
            <numerusform>Relace po tomto rozsahu: %n, od %1 do %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ladění zařízení</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Chyba při načítání souboru %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nenahráno</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Nahráno</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nahrávání...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline měření</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Data měření byla chybná a nelze je vypočítat.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Smazat měření?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Chyba při ukládání souboru %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Nelze zapsat obrázek prstu %1. Měření zůstává beze změny.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Žádné měření nečekalo na nahrání.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>Nahráno %1 z %2 měření.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dynamický</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné skenování</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový test</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Režim napětí</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportovat snímky</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Čekejte prosím, probíhá export snímků</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Celkový počet souborů: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Volné místo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Vyberte složku pro uložení videa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Chyba při exportu snímků ze souboru „%1“</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Smazat soubor?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Snímky byly uloženy do složky %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Vyberte složku pro uložení snímků</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Soubory %1 (*.gmd);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nelze zapsat %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Zobrazit prst</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Zobrazit sektory</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřního kruhu</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (K), ×10&lt;sup&gt;-2&lt;/sup&gt; joulů</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Vnitřní šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Průměrná intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Poloha histogramu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zesílení</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energie výboje</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Úroveň výkonu</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Úhel (stupně)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Všechny sektory</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Vnitřní obrys</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Vnější obrys</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Šířka záře</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Uložit obrázek prstu</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nelze zapsat %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Soubor CSV nelze zapsat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Plocha&lt;/b&gt; – množství světelných kvant vyzářených objektem v počítačových jednotkách – pixelech.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Plocha (K)&lt;/b&gt; – poměr plochy záře ORA-gramu k ploše záře kalibračního válce (pro sektor nebo celý obrázek).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizovaná plocha &lt;/b&gt;– poměr plochy ORA-gramu k ploše vnitřního oválu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzita&lt;/b&gt; – průměrná energie světelného vyzařování v počítačových jednotkách.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Vnitřní šum&lt;/b&gt; – množství světla ve vnitřním obrysu ORA-gramu – charakteristika aktivity organismu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – energie světla v 10&lt;sup&gt;-2&lt;/sup&gt; joulů.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (K)&lt;/b&gt; – energie korigovaná na úhlovou velikost sektorů.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropie)&lt;/b&gt; – poměr vnějšího obrysu ORA-gramu k vnitřnímu obrysu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;KT (koeficient tvaru)&lt;/b&gt; – počítá se podle vzorce: KT = aL&lt;sup&gt;2&lt;/sup&gt;/S, kde L je délka vnějšího obrysu ORA-gramu a S je plocha ORA-gramu.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normy vypočtených parametrů pro sektor nebo celý obrázek.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Zobrazit protokoly</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Pište pro vyhledání...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Hledat vpřed</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Hledat zpět</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Rozlišovat velikost písmen</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Celá slova</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Úroveň černé [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Zesílení [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energie výboje [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Úroveň výkonu [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Přidat osobu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Upravit osobu</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Smazat štítek?</translation>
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
        <translation>Jouly</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Stránku nebylo možné otevřít v žádném webovém prohlížeči. Otevřete tuto adresu sami:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Datum narození %1 je po dnešku.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Žádný přehrávač videa nedokázal video otevřít. Otevřete prosím tento soubor sami:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Upravit štítek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte název</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Ověřte, že oba prsty jsou ve správné poloze – velikosti obrázků se příliš liší.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Ověřte, že prsty (%1 a %2) jsou přitlačeny stejnou silou a ve správné poloze – velikosti obrázků se příliš liší.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Zkontrolujte přítlak a správnou polohu prstů na elektrodě (ruka: %1). Velikost vepsané elipsy palce nesmí být menší než u ostatních prstů.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Zkontrolujte přítlak a správnou polohu ukazováčku, prostředníčku a prsteníčku na elektrodě (ruka: %1). Velikosti vepsaných elips by měly být téměř stejné.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Zkontrolujte přítlak a správnou polohu prstů na elektrodě (ruka: %1). Velikost vepsané elipsy malíčku nesmí být větší než u ostatních prstů.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Zkontrolujte svislou polohu modré čáry u prstů: %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>levá a pravá</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levá</translation>
    </message>
    <message>
        <source>right</source>
        <translation>pravá</translation>
    </message>
</context>
</TS>
