<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> óra</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> perc</translation>
    </message>
    <message>
        <source> second</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Szervek egyensúlya</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Szervek egyensúlyhiánya, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Bal oldali egyensúly</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Jobb oldali egyensúly</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Egyensúlyhiányos szervek száma bal oldalon</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Egyensúlyhiányos szervek száma jobb oldalon</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Az egyensúlyhiányos szervek számának ereje</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Bal oldali energiadominancia</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Jobb oldali energiadominancia</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Egyensúlyhiányos szervek száma, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Átlagos egyensúlyhiány-energia,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Fokozott</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Túlzott</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>A bal kéz erős dominanciája</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>A bal kéz közepes dominanciája</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>A jobb kéz közepes dominanciája</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>A jobb kéz erős dominanciája</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>A(z) %1 beállításfájl nem írható: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>a kiírt szöveg hiányos; lehet, hogy megtelt a lemez</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Hibakeresési információk megjelenítése</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Megnyitandó munkamenet-dokumentum</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>A(z) %1 adatmappa nem írható. A beállítások, a napló, a gyorsítótárak és a megjegyzett bejelentkezés nem maradnak meg; a program nélkülük fut tovább.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>A módosítások a program bezárásáig érvényesek. A következő módosításkor vagy a program bezárásakor mentődnek, amint a fájl írható.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Energianézet részletei</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Vigye az egeret az energianézet egyes képei fölé a megtekintendő szerv vagy rendszer kiválasztásához.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet megjelenítése</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Vigye az egeret az egyes csakrák fölé a leírás megtekintéséhez</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Előtte</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Előtte - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Utána - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(csakrák)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Csakrák összehasonlítása</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Minden rendszer</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Szellemi ciklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Megjelenítés ettől</translation>
    </message>
    <message>
        <source>to</source>
        <translation>eddig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Szkriptszerkesztő</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Gépeljen a paraméter kereséséhez...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Futtatás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Mégis</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Összes futtatása</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Szkriptek (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>A(z) %1 munkamenet-dokumentum nem olvasható; kimarad.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>A kimenet %1 sor után csonkolva lett.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>A dokumentum módosult.
Szeretné menteni a módosításokat?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Szkript megnyitása</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Szkript mentése</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>A(z) „%1” nem nyitható meg</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nem sikerült írni a(z) „%1” fájlba</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Szkript leállítva: több mint %1 s-ig futott.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Szkript leállítva.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nem kezelt kivétel a(z) %1. sorban: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Eredmények: %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok kiszámításakor. Próbálja újra.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>A kamera nem válaszolt időben. Ellenőrizze a csatlakozását, és próbálja újra.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>A titánhenger helyzete hibás.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>A készülék nem kalibrálható.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A kalibrálás sikertelen. Ellenőrizze a kalibrálókábel csatlakozását, és próbálja újra. Ha a probléma továbbra is fennáll, forduljon a helyi képviselőhöz.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>A(z) %1 kalibrációs mérés nem írható: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Rögzítési beállítások</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipszis helyzete</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ellipszis helyzetének visszaállítása</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Alakegyüttható</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Az elemzési terület sugara</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Készülékparaméterek</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Videó rögzítése</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Nincs</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Adatlapok listája</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Gépeljen a kereséshez...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adatlap hozzáadása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Szűrés címke szerint</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nincs címke</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Üres címke</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Címkék szerkesztése...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Törli a(z) &lt;b&gt;%1&lt;/b&gt; felhasználót?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>M</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>A csakra száma</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>A csakra neve</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>A központ neve</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Vetület a fizikai síkra</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Kulcsszavak</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Irányított érzék</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Pszichológiai vonatkozások</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fizikai vonatkozások</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionális megnyilvánulások</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>A csakrával végzett munka hatása</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternatív szín</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Múládhára</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>A gerinc vége a végbélnyílás és a nemi szervek között, a gát területe</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>életerő, erő, kitartás</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Föld</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>a Föld energiája</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>szaglás</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>biztonság, megfontoltság, türelem</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>mellékvese, csontváz, gerinc</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>mozgásfunkciók, állóképesség</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>az immunitás erősítése</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>szaporítószervek, medencetájék</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Szvádhisthána</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narancs</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm-rel a köldök alatt, a szeméremcsont magasságában</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>vonzerő, anyagi kreativitás</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Víz</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>az élet energiája</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>ízlelés</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>szenvedély, önértékelés, félelem</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>emésztőrendszer, belek</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>szexuális erő, pusztító akarat</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>spirituális fejlődés</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>mellékvese, csontok, fogak, körmök</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipúra</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm-rel a köldök fölött, napfonat</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>akarat, kitartás, erő, elszántság</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tűz</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>erkölcs</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>látás</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>önkifejezés, önérvényesítés</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>gyomor, hasnyálmirigy, kiválasztó mirigyek</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>mozgáskoordináció</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>az életerő fokozása</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>hasnyálmirigy, máj, emésztőrendszer</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anáhata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>a mellkas központja</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>szeretet, jóság, együttérzés, harmónia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Levegő</translation>
    </message>
    <message>
        <source>love</source>
        <translation>szeretet</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tapintószervek</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>kötelesség, felelősség, empátia</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>szív- és érrendszer, vérkeringés</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>önmagunk és mások szeretete</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>az érzések és érzelmek irányítása</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Visuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azúrkék</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>a nyak töve, csecsemőmirigy</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitás, harmónia, higgadtság, önmegvalósítás</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativitás</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>hallás</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>érzelem, ihlet, alkotás</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>gerincvelő, torok, nyak</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>légzés, sóhaj és hangképzés</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>nyugalom, tisztaság, világosság</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>pajzsmirigy, nyak, torok, hang</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ádzsná</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>az agy központja, tobozmirigy</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>bölcsesség, akarat</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Fény</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>elme, intuíció</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuíció</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>ész, akarat, értelem, logika</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>agy, agyalapi mirigy, hipotalamusz</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>víziók teremtésének képessége</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>a dolgok lényegének megértése</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>agyalapi mirigy és tobozmirigy</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Szahaszrára</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ibolya</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>a fejtető, a koponya csúcsa</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmikus érzékelés, tudatfelettiség, egység</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>akarat, tudat, kreativitás</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektív tudat</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>spiritualitás, bölcsesség, megvilágosodás</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>agy, tobozmirigy, bőr</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>magasabb rendű absztrakt és filozófiai gondolkodás</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>a tudatfeletti képességeinek elsajátítása</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hipotalamusz, nagyagy, jobb agyfélteke</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>%1. idegrendszeri központ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;A vegetatív idegrendszer központjai (VIR-központok)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; szaporítószervek, medencetájék, lábak, vastagbél, vesék, húgyhólyag.&lt;br&gt;&lt;b&gt;Pszichológiai vonatkozások:&lt;/b&gt; biztonság, túlélés, stabilitás, türelem, anyagi szükségletek.&lt;br&gt;2. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; mellékvese, csontok, fogak, körmök, vékonybél, deréktájék.&lt;br&gt;&lt;b&gt;Pszichológiai vonatkozások:&lt;/b&gt; szenvedély, önértékelés, félelem, szexualitás, kapcsolatok másokkal.&lt;br&gt;3. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; hasnyálmirigy, máj, emésztőrendszer, gyomor, epehólyag, lép.&lt;br&gt;&lt;b&gt;Pszichológiai vonatkozások:&lt;/b&gt; önkifejezés, önérvényesítés, akarat, személyes erő.&lt;br&gt;4. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; szív- és érrendszer, vérkeringés, tüdő, csecsemőmirigy, karok.&lt;br&gt;&lt;b&gt;Fizikai vonatkozások:&lt;/b&gt; szívritmus, vérnyomás, légzés.&lt;br&gt;5. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; pajzsmirigy, nyak, torok, hang, felső légutak.&lt;br&gt;&lt;b&gt;Pszichológiai vonatkozások:&lt;/b&gt; érzelem, ihlet, alkotás, kommunikáció.&lt;br&gt;6. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; agyalapi mirigy és tobozmirigy, szemek, fülek, orr.&lt;br&gt;&lt;b&gt;Pszichológiai vonatkozások:&lt;/b&gt; ész, akarat, értelem, logika, intuíció.&lt;br&gt;7. &lt;b&gt;Irányított szervek és rendszerek:&lt;/b&gt; hipotalamusz, nagyagy, jobb agyfélteke, központi idegrendszer.&lt;br&gt;&lt;b&gt;Pszichológiai vonatkozások:&lt;/b&gt; spiritualitás, bölcsesség, a személyiség integritása.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Pszichoszomatikus megközelítés. A szervek energetikai állapotának kapcsolata a pszichés állapottal.&lt;br&gt;Egy központ mérete a diagramon az energiáját mutatja; bal és jobb részének egyensúlya azt, hogy mennyire egyenletesen használódik fel ez az energia.&lt;br&gt;A diagram sávjai: szürke vagy zöld - normál; sárga - közepes eltérés; piros - nagy eltérés.&lt;br&gt;A bal oldal a társas életet (extraverzió), a jobb oldal a magánéletet (introverzió) tükrözi.&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;1. csakra - Piros&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: félelem a jövőtől, bizonytalanság.&lt;br&gt;Szélsőséges extraverzió: kapzsiság, az anyagi biztonságra való törekvés.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;2. csakra - Narancs&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: bűntudat, alacsony önértékelés.&lt;br&gt;Szélsőséges extraverzió: függés az élvezettől és mások elismerésétől.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;3. csakra - Sárga&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: önbizalomhiány, akarathiány.&lt;br&gt;Szélsőséges extraverzió: a hatalomra és az irányításra való törekvés.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;4. csakra - Zöld&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: magány, elzárt érzések.&lt;br&gt;Szélsőséges extraverzió: önfeláldozás, függés a kapcsolatoktól.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;5. csakra - Világoskék&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: nehézség az önkifejezésben.&lt;br&gt;Szélsőséges extraverzió: bőbeszédűség, a saját vélemény ráerőltetése másokra.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;6. csakra - Kék&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: visszahúzódás a saját gondolatokba.&lt;br&gt;Szélsőséges extraverzió: túlzott racionalitás, bizalmatlanság az intuícióval szemben.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;7. csakra - Bíbor&lt;/font&gt;&lt;br&gt;Szélsőséges introverzió: elszakadás a világtól.&lt;br&gt;Szélsőséges extraverzió: fanatizmus, a valóságérzék elvesztése.</translation>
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
        <translation>Aszimmetria</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Átlagos energia</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Idegközpont-információ</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Csakra-információ</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Munka</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Mások felé</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Társas élet</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extrovertált</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Otthon</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Önmagunk felé</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Belső érzelmek</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertált</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Nincs energiamező</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Mérés típusa</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Vonaldiagramok</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Nagyon alacsony&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Alacsony&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimális&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Magas&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Nagyon magas&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamika</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Eltávolítja az összehasonlításból?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Betöltés... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>%1 összehasonlítása</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Energiatartalék</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>%1 összehasonlítása - vonaldiagramok</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>%1 összehasonlítása - diagramok</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>%1 összehasonlítása - felhő</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energiamező összehasonlítása</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Összehasonlító diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Egyensúly %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>%1 összehasonlítása - statisztika</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Paraméterek összehasonlítása</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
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
        <translation>Közép</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Bal oldali energia</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Elülső energia</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Jobb oldali energia</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>A csakrák összehangoltsága</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Az idegközpontok összehangoltsága</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Összehasonlító jelentés</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 nincs összehasonlítva: a dokumentuma nincs letöltve.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 nincs összehasonlítva: a dokumentuma nem olvasható (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 nincs összehasonlítva: nem tartalmaz sorozatot.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 nincs összehasonlítva: offline mérték, és nem elemezték.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 nincs összehasonlítva: nincsenek elemzési eredményei.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 összehasonlítva ezek nélkül: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 nem tartalmaz képeket.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>A munkamenetek összehasonlításához válasszon ki két vagy több azonos típusú munkamenetet egy munkamenetlistában, és nyomja meg ott az „Összehasonlítás” gombot. Itt típus szerint jelennek meg.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Adjon hozzá legalább még egy ilyen típusú munkamenetet az összehasonlításhoz.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Mentés CSV-ként</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>A(z) %1 nem munkamenet-dokumentum: nincs „%2” csomópontja.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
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
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Szerv</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energia B</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia J</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Alaktényező B</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Alaktényező J</translation>
    </message>
    <message>
        <source>F</source>
        <translation>N</translation>
    </message>
    <message>
        <source>M</source>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>A(z) %1 adatmappát a(z) %2 folyamatként futó program használja. Ez az indítás át lett adva neki.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>A(z) %1 adatmappát a(z) %3 gépen %2 folyamatként futó program használja. Egy adatmappával csak egy program dolgozhat: előbb zárja be azt.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Dátumszűrő</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Készülékkonfiguráció</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Szűretlen kép</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Képközéppont megjelenítése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Alakegyüttható</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Szűrt spektrum megjelenítése</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Csatlakozás... Kis türelmet.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Készülékinformáció</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Zajszűrő</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Paraméterek beolvasása</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Mérési sorozat</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Képek száma</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Készülékparaméterek</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nincs csatlakoztatva)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Nincs</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Mentés CSV-ként</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Készülékinformáció</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Készülékinformációk betöltése...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Hiba az adatok betöltésekor</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Üzembe helyezés dátuma</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Utolsó felvétel dátuma</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Utolsó kalibrálás dátuma</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Mérések teljes száma</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Felvételek teljes száma</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor be</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Ventilátor időkorlátja</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Készülék típusa</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Előresietés</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kábel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Bal oldali vágás</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Módosítások alkalmazása</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Előbeállítások</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>A kamera nem erősítette meg az új paramétereket. Próbálja újra.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Már létezik ilyen nevű előbeállítás.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Törli az előbeállítást?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Felhasználói</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Szív (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Vese</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Vese (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Máj (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Címkék megjelenítése</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Cím megjelenítése</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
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
        <translation>A kép nem PNG-kép.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>A kép %1 x %2 képpontos méretet ad meg, ami nagyobb, mint amekkora egy kamerakép lehet.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>A kép sérült: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>A(z) %1 nem nyitható meg: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Kapcsolódó elemek</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Irányítja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Kapcsolódó szervek</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Az egyensúlyhiány jellemzői lehetnek</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Az egyensúly helyreállításához az ájurvéda ajánlása</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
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
        <translation>levegő és éter (tér)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mozgás, beleértve a légzést, a keringést és az idegimpulzusokat</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>vastagbél, agy, combok, csontok, vese, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>szorongás, álmatlanság, száraz bőr és emésztési problémák</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>meleg és tápláló ételek, napirend és a földeltséget és ellazulást segítő gyakorlatok</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>tűz és víz</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>emésztés, anyagcsere és energiatermelés</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>vékonybél, máj, lép, epehólyag, vese, szív, hasnyálmirigy</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>ingerlékenység, gyulladás, savasság és bőrproblémák</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hűsítő és nyugtató ételek, tudatos jelenlét és olyan tevékenységek, amelyek nyugodt, kiegyensúlyozott állapotot segítenek elő</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>föld és víz</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>a test szerkezete és kenése</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>gyomor, tüdő, szívburok, hármas melegítő, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargia, súlygyarapodás, pangás és légzőszervi problémák</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>meleg és könnyű ételek, rendszeres testmozgás és serkentő, melegítő tevékenységek</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Az ájurvéda, az Indiából származó ősi orvoslási rendszer, három alapvető energiát, azaz dósát ismer: a Vátát, a Pittát és a Kaphát. Mindegyik dósa az öt elem közül kettőnek a kombinációja, és a test és az elme saját funkcióit irányítja. Minden ember a három dósa egyedi arányával születik; ezt az alkatot Prakritinek nevezik. Ha a dósák eltávolodnak ettől a természetes egyensúlytól, az egyensúlyhiány a felfogás szerint egészségügyi problémákat okoz.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Dósa-információ</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>A szolgáltatás nem küldött érvényes adatot.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Dokumentum szerkesztése</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Mégis</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Sorkizárás</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Kép beszúrása</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokumentum nyomtatása</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>A dokumentum nem nyomtatható ki.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>A PDF-dokumentum nem hozható létre.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>A jelentés módosult.
Szeretné bezárás előtt PDF-ként menteni?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Ujjkép szerkesztése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Mégis</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Ecsetméret</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellipszis szerkesztése</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellipszis visszaállítása</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Kitöltőszín</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>A kép módosult.
Szeretné menteni a módosításokat?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline mérés szerkesztése</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Módosítások mentése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>A(z) %1 ujjkép nem írható. A kép változatlan marad.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>A szerkesztett ujjképek még nincsenek mentve.
Szeretné menteni a módosításokat?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>A(z) %1 mérésfájl nem írható: %2
A szerkesztett képek megmaradnak: mentse őket újra, vagy zárja be mentés nélkül.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Stílus alkalmazása</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimális területdiagram megjelenítése</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Szerv</translation>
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
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Az egyéni zene használatához Tandrel szükséges</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet megjelenítése</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimális energiadiagram megjelenítése</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Területdiagram megjelenítése</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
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
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Szervek energiája</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Energiaszintek</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Bal - jobb egyensúly (szimpatikus - paraszimpatikus)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Szervek energiája</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Termékek</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Vigye fölé az egeret a leírás megtekintéséhez</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Az egyéni zene használatához Tandrel szükséges (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Hogyan értelmezzem?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(területdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energiadiagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(egyensúly %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmusok)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(szervek energiája)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(szervek egyensúlya)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Ezek a képek nem írhatók ki:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Zene mentése</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(zene)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-fájlok (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Zene létrehozása a központ összehangoltsága alapján</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Zene létrehozása a csakra összehangoltsága alapján</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>A zene nem írható ki: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Következtetések)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A letöltés sikertelen: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(termékek)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Itt az egyes ujjak tényleges szektoreloszlását láthatja, ha bármelyik ujjra kattint – előugró ablak jelenik meg.&lt;br&gt;&lt;br&gt;Kattintson a paletta gombra (az előugró ablak bal felső sarkában) a nyers kép szürkeárnyalatos megtekintéséhez.&lt;br&gt;Ez a mód 256 árnyalatot használ, így a vizuális elemzéshez sokkal informatívabb, mint a mindössze 10 árnyalatú színes mód.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Ez a lap a fénylés vizuális értékelésére szolgál, a rendellenes kisugárzások felderítéséhez.&lt;br&gt;&lt;br&gt;A testmodell körüli fény nem fénykép: mind a tíz ujjkép szektorainak vetülete azokra a testtájakra, amelyeket a szektorok képviselnek, mesterséges színekkel megrajzolva. A bal és a jobb nézet a két oldalt, a középső nézet az elülső oldalt mutatja.&lt;br&gt;&lt;br&gt;Keressen olyan helyeket, ahol a fénylés sokkal keskenyebb vagy sokkal szélesebb, mint a test többi része körül, hézagokat a körvonalban és egyedülálló fényes foltokat. Vigye az egeret a fénylés egy része fölé, hogy lássa, melyik ujjszektorból származik; kattintson rá az adott ujj megnyitásához.&lt;br&gt;&lt;br&gt;A címben szereplő szám az elülső nézet energiája 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban. Az ujjak nyers, szürkeárnyalatos képei az „Ujjak” lapon találhatók.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>A „Jin – Jang egyensúly” program a hagyományos kínai orvoslás (HKO) 12 energiameridiánjával foglalkozik.&lt;br&gt;&lt;br&gt;Minden meridiánt az ujjképek szektorai táplálnak: a bal kéz szektorai adják a meridián bal oldalát, a jobb kézéi a jobb oldalát. Válasszon ki egy meridiánt a listában, hogy megtekintse a testen futó pályáját, ujjszektorait és leírását.&lt;br&gt;&lt;br&gt;Minden meridiánhoz két érték tartozik, a neve utáni zárójelben és az előtte álló két négyzetként: az energia (a bal négyzet), a szektorai átlagos energiája 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban, és az egyensúly (a jobb négyzet), vagyis hogy mennyire közel áll egymáshoz a bal és a jobb oldal energiája; a 100% egyenlőséget jelent.&lt;br&gt;&lt;br&gt;Az a meridián, amelynek csak az egyik kézen vannak szektorai, nem rendelkezik összehasonlítható második oldallal, ezért nem mutat egyensúlyt, és a jobb négyzete üres marad.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Ezen a lapon a teljes mérés integrált paraméterei láthatók. Teljes mérésekhez és stresszmérésekhez érhetők el.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stressz&lt;/b&gt; – az idegrendszer feszültsége: „Nyugodt” 0,0–2,0, „Optimális” 2,0–3,0, „Fokozott” 3,0–4,0, „Magas” 4,0–6,0, „Nagyon magas” 6,0–8,0, „Túlzott” 8,0–10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energia&lt;/b&gt; – az egész test energiatartaléka: „Alacsony” 20 alatt, „Csökkent” 20–40, „Optimális” 40–60, „Emelkedett” 60–80, „Magas” 80 fölött.&lt;br&gt;&lt;br&gt;&lt;b&gt;Szervek egyensúlya&lt;/b&gt; – a páros szervek energiája mennyire egyenletesen oszlik meg a bal és a jobb oldal között: „Nagyon alacsony” 40% alatt, „Alacsony” 40%–70%, „Optimális” 70%–100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Szervek egyensúlyhiánya, %&lt;/b&gt; – melyik oldal dominál és milyen erősen; a negatív értékek a bal kezet, a pozitívak a jobb kezet jelentik: „Optimális” -5–5, „Közepes” 5–10, „Magas” 10–15 bármelyik irányban.&lt;br&gt;&lt;br&gt;&lt;b&gt;Egyensúlyhiányos szervek száma&lt;/b&gt; – hány szervnek van több energiája a bal oldalon (bal oszlop) és a jobb oldalon (jobb oszlop): „Optimális” legfeljebb 5, „Közepes” 5–10, „Magas” 10 fölött.&lt;br&gt;&lt;br&gt;&lt;b&gt;Átlagos egyensúlyhiány-energia&lt;/b&gt; – mekkora a különbség az oldalak között, 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban: „Optimális” legfeljebb 1,5, „Közepes” 1,5–2,3, „Magas” 2,3 fölött.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Az egyes szervek és rendszerek értéke a fénylés Terület paraméterén alapul: a kalibrálóhenger és az ujj fénylésének arányán.&lt;br&gt;&lt;br&gt;A bal kör a bal kéz szektorait, a jobb kör a jobb kézéit mutatja. A zöld gyűrű az optimális tartomány -1 és 1 között; a belsejében lévő pontok csökkentek (-1 alatt) vagy alacsonyak (-2 alatt), a rajta kívül lévők emelkedettek (1 fölött) vagy magasak (2 fölött). Az „Optimális területdiagram megjelenítése” viszonyításként megrajzolja az optimális tartományt.&lt;br&gt;&lt;br&gt;Ha egy szektor nagyon eltér a bal és a jobb diagramon, az az adott szerv vagy rendszer egyensúlyhiányát jelzi: hasonlítsa össze a két oldalt szektorról szektorra. A több mérésben visszatérő különbségek többet számítanak egyetlen eltérésnél. Kattintson egy szektorra az ujjkép megnyitásához.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Az egyes szervek és rendszerek értéke az Energia paraméteren alapul (Terület * Intenzitás * Korrekciós együttható).&lt;br&gt;&lt;br&gt;Az értékek 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban értendők: 2-ig alacsony, 2–4 csökkent, 4–6 optimális, 6–8 emelkedett, 8 fölött magas. A diagram alatti energiatartalék azt mutatja, mennyi tartalékenergiája van a szervezetnek.&lt;br&gt;&lt;br&gt;A területdiagramhoz hasonlóan a bal kör a bal kéz, a jobb kör a jobb kéz; ha egy szektor nagyon eltér a kettő között, az az adott szerv vagy rendszer egyensúlyhiányát jelzi.&lt;br&gt;&lt;br&gt;A „Területdiagram megjelenítése” a területértékeket az energiaértékekre vetíti. Azok a szektorok, amelyek energiája jóval meghaladja a területük alapján várhatót, sárgával, amelyeké jóval elmarad tőle, pirossal, a többiek zölddel vannak jelölve.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Azoknak a szerveknek és rendszereknek a listája, amelyeknek mindkét kézen vannak szektorai. Figyeljen a kiemelt oszlopokra, valamint a legmagasabb és legalacsonyabb oszlopokra akkor is, ha nincsenek kiemelve.&lt;br&gt;Halvány oszlopok – az egyensúlyhiány 20% alatti, normális.&lt;br&gt;Kiemelt oszlopok – egyensúlyhiányos állapot, jelentős (20% feletti) energiakülönbség a bal és a jobb kéz között.&lt;br&gt;Átmeneti egyensúlyhiány szinte bármely szervnél vagy rendszernél előfordulhat – ez a szervezet normális alkalmazkodási reakciója lehet bármilyen belső vagy külső folyamatra/hatásra.&lt;br&gt;Az értelmezéshez fontos, hogy az adott személy több mérésének eredményét is megnézze, és megkeresse azokat az oszlopokat, amelyek gyakran vagy állandóan egyensúlyhiányt mutatnak.&lt;br&gt;Ha például egy oszlop 4 mérésből csak 1-ben van kiemelve, az valószínűleg átmeneti alkalmazkodás. Nincs ok aggodalomra.&lt;br&gt;A 40% feletti egyensúlyhiány akkor is jelentősnek számít, ha csak egyszer észlelték. Az egyensúlyhiány tényleges értéke a „Szervek energiája” lapon látható.&lt;br&gt;&lt;i&gt;&lt;b&gt;Tipp&lt;/b&gt;: Keressen legfeljebb 3, leginkább egyensúlyhiányos szervet, és ezekre összpontosítson.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>A szervek és rendszerek teljes listája a hozzájuk tartozó Energia- és Egyensúlyszintekkel.&lt;br&gt;Az értékek megegyeznek az „Egyensúly” lap és az „Energiatartalék” diagramok értékeivel, kiegészítve a teljes rendszer átlagértékeivel.&lt;br&gt;Itt nemcsak az Energia és az Egyensúly paramétert értékelheti, hanem a fénylés vizuális elemzését is elvégezheti, és láthatja, mely szektorokat veszi figyelembe a program.&lt;br&gt;A bal négyzet az Energia, a jobb négyzet az Egyensúly értékét jelöli. A tényleges értékek a szerv vagy rendszer neve után zárójelben szerepelnek, ugyanebben a sorrendben.&lt;br&gt;Az emésztőrendszerben a legtöbb szervnek csak az egyik kézen vannak szektorai – így nincs Egyensúly paraméterük (mivel nem számítható ki). Ezeknél a szerveknél csak az Energia paraméter látható.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Ez a grafikon a születési dátumtól függ, mivel mindhárom bioritmust – a fizikait, az érzelmit és a szellemit – ebből a dátumból számítja a program. Ha az adatlaphoz nincs születési dátum rendelve, a Bioritmusok lap nem jelenik meg a mérés eredményei között.&lt;br&gt;&lt;br&gt;Minden ciklusnak saját hossza (hullámhossza) van. Kiválaszthatja, mely hónapokra szeretné látni az előrejelzést.&lt;br&gt;&lt;br&gt;Figyeljen azokra a napokra, amikor mindhárom ciklus a mélyponton van (hipofunkció). Ezek a napok nehéz időszakot jelenthetnek a személy számára. Kérje meg a személyt, hogy ezeken a napokon legyen óvatosabb.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Energiajelentés)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>A zene nem hozható létre: a(z) %1 hang hiányzik.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>A zene mentve ide: %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>B/J</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Legalacsonyabb energia</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Egyik szerv vagy rendszer energiája sincs az optimális zóna alatt.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Legnagyobb egyensúlyhiány</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Egyik páros szerv esetében sem nagyobb %1%-nál a bal és a jobb oldal közötti különbség.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Egyik szerv sincs egyensúlyhiányban.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Egyensúlyhiányos szervek száma: %1 a bal oldalon, %2 a jobb oldalon.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Egyik páros szerv vagy rendszer esetében sem nagyobb %1%-nál a bal és a jobb oldal közötti különbség.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Ezt a mérést offline végezték, és nem elemezték: a szolgáltatás a feltöltéskor számítja ki az eredményeit. Addig csak az ujjak képei láthatók.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Ennek a mérésnek nincsenek elemzési eredményei: ezek mind a tíz ujjból származnak, és ezek közül %1 ujjat mértek meg.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Ennek a mérésnek nincsenek elemzési eredményei: a szolgáltatás az ujjak képeiből nem nyert eredményt.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Jin – Jang egyensúly</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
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
        <translation>Terület</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Legutóbbi mérések</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Küldés...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Küldés felhasználónak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Szűrés dátum szerint</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Szűrés típus szerint</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Kivágás másik adatlapba való beillesztéshez</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Gépeljen a kereséshez...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Módosítások mentése</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Gépeljen a szöveg beviteléhez...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nincs címke</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Üres címke</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Címkék szerkesztése...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Adja meg annak a(z) %1-felhasználónak a FELHASZNÁLÓNEVÉT, akinek a mérést küldeni szeretné.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Hiba a mérés küldésekor.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Érvénytelen felhasználónév.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> A mérést már elküldték.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>A mérés elküldve.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>A(z) %1 időpontú mérés megjegyzése nincs mentve.
Szeretné menteni?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>A(z) %1 időpontú mérés megjegyzése nem menthető: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Hiba a mérésfájl betöltésekor.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A letöltés sikertelen: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>a dokumentum nem érkezett meg teljesen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiamérések</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Kapott mérések</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Előtte-utána</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditációs mérés</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Érvénytelen visszatérési érték.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>%1 %2 kezdetű környezeti sorozata nem lett feltöltve: %3 Megőrizzük, és a következő indításkor újra elküldjük.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>A(z) %1 munkamenettípus ismeretlen.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>%1 %2 kezdetű környezeti sorozatát a(z) %3 bejelentkezés alatt rögzítették. Megmarad, és feltöltődik, amikor %3 bejelentkezik.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportálási beállítások</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Szektorok</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Válasszon legalább egy paramétert és egy szektort</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Képek betöltése...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Kép átméretezése...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kép másolása a vágólapra</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Válasszon képet</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>A(z) %1 nem szúrható be: nem kép, szövegként pedig nagyobb, mint %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Húgyhólyag</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Húgyhólyag (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Nyaki gerinc</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Nyaki gerinc (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Farokcsont</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Farokcsont (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Vastagbél</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Vastagbél (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Szív (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Hormonrendszer</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Hormonrendszer (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Immunrendszer (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Állkapocs</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Állkapocs (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Vese</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Vese (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Máj (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Ágyéki gerinc</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Ágyéki gerinc (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Tüdő</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Tüdő (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Idegrendszer (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Keresztcsont (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Gyomor</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Gyomor (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Háti gerinc</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Háti gerinc (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ujjkép eltávolítása</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. terület</translation>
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
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Külső kontúr területe</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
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
        <translation>Zajszint</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Kezdőszög</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Végszög</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Kezdő kontúrindex</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Záró kontúrindex</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Jobb hüvelyk</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Jobb mutató</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Jobb középső</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Jobb gyűrűs</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Jobb kis</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Bal hüvelyk</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Bal mutató</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Bal középső</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Bal gyűrűs</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Bal kis</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Jobb hüvelykujj</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Jobb mutatóujj</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Jobb középső ujj</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Jobb gyűrűsujj</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Jobb kisujj</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Bal hüvelykujj</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Bal mutatóujj</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Bal középső ujj</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Bal gyűrűsujj</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Bal kisujj</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Jelentés beállításai</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>A Glimora névjegye</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Jin - Jang meridiánok</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>A szervek és rendszerek funkcionális állapota</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Következtetések és ajánlások</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>A(z) %1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>A(z) %1 nem olvasható: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>A beágyazás mélysége meghaladja a(z) %1 szintet.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>A(z) %1 legfelső szintű elem érték, nem csomópont.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Képpontok száma</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Megszakadt mérés</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Megtartás</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>%1 megszakadt mérését nem sikerült megtartani: %2. Megmarad, és a következő indításkor újra felkínáljuk.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>%1 megszakadt környezeti sorozata található (kezdete %2, rögzített értékek: %3). Megtartja offline mérésként későbbi feltöltéshez, vagy elveti?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>%1 megszakadt mérése található (kezdete %2, felvett ujjak: %3). Megtartja offline mérésként későbbi feltöltéshez, vagy elveti?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Érvénytelen visszatérési érték</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Kis türelmet...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Címkék [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Címkék hozzáadása</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>A sorozat rövidebb az időköznél: nem került fel címke.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Címkék időköze</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Utótag</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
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
        <translation>Közép</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Bejelentkezés</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Emlékezzen rám</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nincs szüksége kapcsolatra?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline munka</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Fiókom törlése</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Elfelejtette a jelszavát?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>A(z) %1 szoftver régi verzióját használja. Frissítse a(z) %1 programot.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>A szolgáltatás elutasította a bejelentkezést (hibakód: %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Az adatforrás nem inicializálható: a szolgáltatás „%1” címe érvénytelen (%2 beállítás).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>A bejelentkezés megszakadt.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>A szolgáltatás nem válaszolt időben. Próbálja újra később.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y tengely</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Kézi skála</translation>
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
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Kilépés</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Fájl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">A(z) %1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Saját fiók</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Hibakeresési információk mentése...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Legutóbbiak</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Kapottak</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline mérések feltöltése</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Rögzített videók</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Követés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Hibakeresési információk megtekintése...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Készülék hangolása</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Feltöltés közben nem lehet bezárni.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Fájl megnyitása...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-fájlok (*.gmd);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Hibakeresési információk mentése</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-fájlok (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Hibakeresési információk mentése folyamatban</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kis türelmet. Ez eltarthat néhány pillanatig.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>A hibakeresési információk nem írhatók a(z) %1 fájlba.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Elérhető a(z) %1 új verziója (&lt;b&gt;%2&lt;/b&gt;). Szeretné most letölteni és telepíteni?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>A frissítőprogramot nem sikerült elindítani. A(z) %1 ezzel a verzióval fut tovább.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>A(z) %1 nem nyitható meg</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>A hibakeresési információk mentve ide: %1.</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Mentés CSV-be</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Kijelöltek mentése</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Kijelöltek mentése új fájlba</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Kijelöltek nyomtatása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Helyezzen címkéket a hatásterületek és a háttérterületek elejére és végére. A számítás eredményeként a program kiértékeli az említett területek közötti statisztikai különbséget. Címke hozzáadásához használja a jobb egérgombot.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktív / geopatogén stressz</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Nem használható</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drasztikusan lassít, elszívja az energiát</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Alacsony aktivitás</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditáció</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Az anyagcsere lassítása, megnyugvás</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normál aktivitás</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Alvás, energia-helyreállítás, pihenés</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>A normál funkcionális aktivitás fenntartása</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Magas aktivitás</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Munka, sporttevékenység</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Az anyagcsere aktiválása</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktív</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Túlzott aktiválás, gyors kimerülés</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Rendellenes</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>A stresszszint kaotikus változásai</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Pontok száma</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>S eltérés</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student-féle t-próba</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitney-féle U-próba</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>A környezet aktivitási szintje</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. egység</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>A környezet típusa</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Hatás a személyre</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Mentés CSV-be</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Kijelöltek mentése</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Kijelöltek mentése új fájlba</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Kijelöltek nyomtatása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videó lejátszása</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>febr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>márc.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jún.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>júl.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>szept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. e.</translation>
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
        <translation>Területeltérés</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entrópia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Átlagos terület</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>A pszichodinamika szintje</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Az izgalmi folyamatok túlsúlya</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>A gátlási folyamatok túlsúlya</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Stabil pszichodinamika. Az idegrendszer erős: az állapot harmonikus és kiegyensúlyozott, és a személy nagy valószínűséggel elégedett az életével.&lt;br&gt;- A figyelem egy feladaton és egy célon nyugszik.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Mozgékony pszichodinamika. A személy egyszerre több, energiát igénylő feladattal, túl sok feladattal, vagy néhány jelentős, a figyelmét különböző irányokba húzó feladattal foglalkozik.&lt;br&gt;- A szellemi vagy fizikai fáradtság is akadályozhatja abban, hogy hosszan koncentráljon.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Instabil pszichodinamika. A labilitás magas, az idegrendszer gyenge: a személy nagyon ideges, céljai és gondolatai egyikről a másikra ugrálnak.&lt;br&gt;- A szorongás magas; dekoncentráció vagy pánik lehetséges.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Az egyén önmegvalósításának szintje.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>A társadalmi önészlelés stabilitása, a társas környezet komfortja.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Helyzetkontroll.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Érzelmi labilitás.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikációs készség.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Tudatos-tudattalan egyensúly.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>A szellemi koncentráció szintje.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Magabiztos ember, határozott céllal.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Igény arra, hogy túl sok embernek vagy túl sok dologban mutassa meg vagy bizonyítsa önmagát.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Nagyon bizonytalan: aggódik amiatt, hogyan látják mások, vagy pánikban van az élet változásai miatt.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Nyugodt és bizalommal teli; jól érzi magát a környezetében, határozott céllal.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Több egyformán fontos feladat folyamatosan megváltoztatja a személy terveit.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stressz a biztonságérzet elvesztése vagy az élet nagy változásai miatt.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Nyugalomban: nincs szükség ellenőrzésre, vagy csak egy meghatározott helyzet ellenőrzésére.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Túl sok változás egyszerre, vagy a véletlen események nagyon megterhelik.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Pánik irracionális félelem vagy ellenőrizhetetlen kedvezőtlen események miatt.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Elégedett az érzelmi kapcsolattal; figyelme meghatározott emberekre irányul.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Mozgékony vérmérséklet, vagy egyszerre több érzelmi tárgy.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Súlyos stressz, pánik vagy instabil pszichoemocionális állapot.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonikus: nincs szüksége kommunikációra, de nem is zárkózik el tőle.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Konfliktus a kommunikáció igénye és az arra való felkészületlenség között.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Erős konfliktus a kommunikáció igénye és az arra való felkészületlenség között, egészen a pánikig.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmónia és nyugalom; nincsenek intuíciót igénylő döntések.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Szorongás egy érzékelt, de be nem azonosítható veszély vagy túl sok nyugtalanító dolog miatt.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Pánikrohamokra hajlamos; instabil, szorongó állapot.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Tele van erővel; szellemi feladatok vagy nincsenek, vagy egyértelműen meghatározottak.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Mozgékony természet, vagy több egyformán fontos szellemi feladat.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Stressz, betegség vagy szerek okozta dekoncentráció és szórakozottság.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Lehangolt, vagy annyira fáradt, hogy mások véleménye már nem számít.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Kimerült: nem maradt ereje a kényelem vagy a kapcsolatok javítására.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Kimerült: a helyzet feletti kontroll nem lehetséges.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Fáradt, talán lehangolt; az érzelmeit nem mutatja.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Nagyon fáradt, és nem kész a kommunikációra.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Irracionális félelem egy meghatározott tárgytól, vagy adatok nélkül hozott döntéshez való ragaszkodás.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Nagyon fáradt, és képtelen szellemi munkára.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Igény arra, hogy bizonyítson valamit önmagának vagy közeli embereinek.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Igény önmaga és szerettei kényelmére, magányra vagy testi kontaktusra.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Igény az irányításra és ellenőrzésre a családon belül.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Az érzések meghatározott közeli emberek felé irányulnak.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Igény arra, hogy csak közeli emberekkel vagy egy meghatározott témáról kommunikáljon.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Események előrevetítése vagy döntéshozatal bizonytalanság mellett személyes ügyekben; egy közeli ember intuitív megérzése.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Szellemi koncentráció személyes célokra.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Igény arra, hogy szakemberként vagy vezetőként mutatkozzon meg a társadalomban.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Igény aktív, barátságos külső légkörre vagy a környezet megváltoztatására.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Igény az irányításra és ellenőrzésre a társadalomban.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Az emberek gondozásának és szeretetének szentelt munka vagy életcél.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Igény a társadalommal való kommunikációra.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Események előrevetítése vagy döntéshozatal bizonytalanság mellett a munkában vagy a társadalomban.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Szellemi koncentráció üzleti vagy társadalmilag fontos célokra.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hiperaktivitás és erős érzelmi izgalom.&lt;br&gt;- Monoton, koncentrált munka most nem lehetséges.&lt;br&gt;- A megnyugváshoz intenzív testmozgásra van szükség.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Könnyen és gyorsan cselekvésbe lendül, aktív feladatokra alkalmas.&lt;br&gt;- A koncentrált szellemi munkához nyugodt környezet kell.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Erősen gátolt állapot: meditáció vagy mély koncentráció, illetve súlyos fáradtság.&lt;br&gt;- Gyors, aktív munka most nem lehetséges.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Hajlik az ülő, koncentrált és szorgalmas munkára.&lt;br&gt;- Csendben, kevés ember között dolgozik a legjobban.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Kiegyensúlyozott állapot.&lt;br&gt;- Bármilyen megszokott feladattal megbirkózik, legyen az aktív vagy koncentrációt igénylő.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>A kalibrálási adatok nem léteznek vagy elavultak. Végezze el a kalibrálást.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kis türelmet. Háttérbeli kiértékelés.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilátor</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Kis türelmet...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatikus tisztítás</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tisztítás</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipszis fel</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Válassza ki a mérendő ujjat</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze az ujját a készülék lencséjére, és nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Mérési sorozat</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Készülékinformáció</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Helyezze a fémhengert a készülék lencseablakába, és kattintson az &lt;b&gt;Indítás&lt;/b&gt; gombra. Kalibrálás előtt törölje le az üvegfelületeket száraz ruhával.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Készülék kiválasztása</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>A(z) %1 készülék nem található!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Most csatlakoztassa a készüléket a számítógéphez.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>A kalibrálás sikertelen!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ellenőrizze a fémhenger helyzetét és a kalibrálókábel mindkét érintkezővégét, majd próbálja újra. Ha ez az üzenet ismét megjelenik, forduljon a forgalmazóhoz.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fémhenger-betétet, szellőztesse ki az üvegelektród körüli teret, majd helyezze vissza a fémhenger-betétet.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Az eredmények előkészítése</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kis türelmet. Ez eltarthat néhány pillanatig.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ujjak újraszámítása</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Új</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a tárgyat a készülék lencséjére, és nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>A számítás és a megjelenítés offline módban nem érhető el. Végezze el a Corvane mérést offline, majd jelentkezzen be a(z) %1 szoftverbe az eredmények megtekintéséhez.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Válassza ki az ujjképeket tartalmazó mappát</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>A mérés kész. A beküldéshez kattintson az &lt;b&gt;Elemzés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Várjon %1 másodpercet...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a készülék lencséjére ezt az ujját: &lt;b&gt;%1&lt;/b&gt;, majd nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok kiszámításakor. Próbálja újra.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Leállítja a mérést?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Módosítja az aktuális ujjat, és újraszámol?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Eltávolítja az ujjképet?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>A kalibrálás befejeződött.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>A kameraemulátor nem kalibrálható: a fénye nem követi a teljesítményt. Egy futás csak a képeit veti össze azokkal a kalibrációs értékekkel, amelyeket a szolgáltatás ad neki.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Az ebben a mérésben rögzített ujjak még nincsenek mentve.
Szeretné elemezni a mérést, mielőtt kilép?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>A mérés még nem teljes, ezért nem elemezhető: az eddig rögzített ujjak kilépéskor elvesznek.
Elveti őket, és kilép a mérésből?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>A sorozat felvétele még tart, és még nincs mentve.
Szeretné leállítani, és menteni, amit rögzített?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>A sorozat még képeket készít, és ezek még nincsenek mentve.
Szeretné leállítani, és megtartani az eddig készült képeket?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Az ebben a mérésben rögzített ujjak még nincsenek mentve.
Szeretné kilépés előtt megtartani a mérést a későbbi feltöltéshez?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>A mérés még nem teljes, és az eddig rögzített ujjak nincsenek mentve.
Szeretné megtartani őket offline mérésként a későbbi feltöltéshez?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>A sorozat leállt, mielőtt bármit rögzített volna, ezért semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>A sorozat még semmit sem rögzített, így nincs mit menteni.
Le szeretné állítani és kilépni?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>A sorozat véget ért, ezért a címke nem lett hozzáadva.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Elemzés (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Elkészült képek: %1 az elemzéshez szükséges %n közül.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Új mérés</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offline mód</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Adja meg a személy vagy a környezet nevét:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Meglévő felhasználó esetén a nevet, a születési dátumot és a nemet pontosan úgy adja meg, ahogyan a fiókjában szerepelnek. Ha új felhasználóhoz tölti ki az „Offline munka” mezőit, a következő bejelentkezéskor automatikusan új profil jön létre.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Kezdjen el gépelni...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Válassza ki a mérés típusát:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Régi importálása</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>További információk</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>A mérés mentve. Az eredmények megtekintéséhez jelentkezzen be a szoftverbe, és kattintson a &lt;b&gt;Feltöltés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>%1. kép</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>ujj</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statisztika)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>A(z) %1 már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Szív jin</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Tüdő jin</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Máj jin</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Lép jin</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Vese jin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Szívburok jin</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Vékonybél jang</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Vastagbél jang</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Epehólyag jang</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Gyomor jang</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Hármas melegítő jang</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Húgyhólyag jang</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Szív (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Vese</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Vese (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Máj (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Tüdő</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Tüdő (W)</translation>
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
        <translation>Húgyúti rendszer</translation>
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
        <translation>Elem: Tűz&lt;br /&gt;Irányítás:&lt;br /&gt;- Szív- és érrendszer&lt;br /&gt;- Agykéreg&lt;br /&gt;- Hipotalamusz és agyalapi mirigy&lt;br /&gt;- Vegetatív szervek&lt;br /&gt;- Izzadás, szagérzékelés&lt;br /&gt;- Max. – 11-13 óra; min. – 23-1 óra&lt;!-- sep --&gt;A vérkeringést, az ereket és az elmét irányítja. Egyensúlyhiánya szívdobogásban, nyugtalan alvásban, szorongásban és ingerlékenységben mutatkozik meg. Egyensúlyban örömöt, tiszta gondolkodást és nyugalmat ad.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Elem: Fém&lt;br /&gt;Irányítás:&lt;br /&gt;- Légzőrendszer&lt;br /&gt;- Bőr és testszőrzet&lt;br /&gt;- Orr és torok&lt;br /&gt;- Max. – 3-5 óra; min. – 15-17 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: köhögés, légszomj, gyakori megfázás, száraz bőr. Érzelmi egyensúlyhiány: szomorúság, gyász, visszahúzódás. Egyensúlyban: mély légzés, nyitottság és az elengedés képessége.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Elem: Fa&lt;br /&gt;Irányítás:&lt;br /&gt;- Máj és epetermelés&lt;br /&gt;- Izmok és inak&lt;br /&gt;- Szem és látás&lt;br /&gt;- Max. – 1-3 óra; min. – 13-15 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: izomfeszülés, fejfájás, emésztési és látászavarok. Érzelmi egyensúlyhiány: düh, ingerlékenység, frusztráció. Egyensúlyban: rugalmasság, tervezés és határozottság.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Elem: Föld&lt;br /&gt;Irányítás:&lt;br /&gt;- Lép és hasnyálmirigy&lt;br /&gt;- Emésztés és felszívódás&lt;br /&gt;- Kötőszövet&lt;br /&gt;- Max. – 9-11 óra; min. – 21-23 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: gyenge emésztés, fáradtság, nehézségérzet, duzzanat. Érzelmi egyensúlyhiány: aggódás, túlzott rágódás. Egyensúlyban: stabilitás, koncentráció és gondoskodás.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Elem: Víz&lt;br /&gt;Irányítás:&lt;br /&gt;- Vesék és húgyutak&lt;br /&gt;- Csontok, fogak és hallás&lt;br /&gt;- Szaporítószervek&lt;br /&gt;- Max. – 17-19 óra; min. – 5-7 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: derékfájás, hideg végtagok, fáradtság, hallásproblémák. Érzelmi egyensúlyhiány: félelem, bizonytalanság. Egyensúlyban: állóképesség, akarat és vitalitás.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Elem: Tűz&lt;br /&gt;Irányítás:&lt;br /&gt;- A szív védelme&lt;br /&gt;- Keringés és szexuális funkció&lt;br /&gt;- Érzelmi kapcsolatok&lt;br /&gt;- Max. – 19-21 óra; min. – 7-9 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: mellkasi szorítás, keringési zavarok. Érzelmi egyensúlyhiány: sebezhetőség, kapcsolati nehézségek. Egyensúlyban: melegség, nyitottság és bizalom.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Elem: Tűz&lt;br /&gt;Irányítás:&lt;br /&gt;- Vékonybél&lt;br /&gt;- A tiszta és a tisztátalan szétválasztása&lt;br /&gt;- Váll és nyak&lt;br /&gt;- Max. – 13-15 óra; min. – 1-3 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: puffadás, rossz felszívódás, váll- és nyakfájdalom. Érzelmi egyensúlyhiány: zavarodottság, határozatlanság. Egyensúlyban: tiszta ítélőképesség és megkülönböztetőképesség.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Elem: Fém&lt;br /&gt;Irányítás:&lt;br /&gt;- Vastagbél&lt;br /&gt;- Kiválasztás&lt;br /&gt;- Bőr, orr és fogak&lt;br /&gt;- Max. – 5-7 óra; min. – 17-19 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: székrekedés vagy hasmenés, bőrproblémák, orrmelléküreg-panaszok. Érzelmi egyensúlyhiány: ragaszkodás, makacsság. Egyensúlyban: elengedés és megújulás.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Elem: Fa&lt;br /&gt;Irányítás:&lt;br /&gt;- Epehólyag és epe&lt;br /&gt;- A test oldalai és az ízületek&lt;br /&gt;- Alvás&lt;br /&gt;- Max. – 23-1 óra; min. – 11-13 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: a zsírok emésztése, halántéktáji fejfájás, merev ízületek. Érzelmi egyensúlyhiány: határozatlanság, neheztelés. Egyensúlyban: bátorság és jó ítélőképesség.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Elem: Föld&lt;br /&gt;Irányítás:&lt;br /&gt;- Gyomor&lt;br /&gt;- Étvágy és emésztés&lt;br /&gt;- A test elülső része&lt;br /&gt;- Max. – 7-9 óra; min. – 19-21 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: gyomorégés, hányinger, étvágyzavar. Érzelmi egyensúlyhiány: szorongás, elégedetlenség. Egyensúlyban: földeltség és elégedettség.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Elem: Tűz&lt;br /&gt;Irányítás:&lt;br /&gt;- Testhőmérséklet&lt;br /&gt;- Vízháztartás&lt;br /&gt;- Endokrin egyensúly&lt;br /&gt;- Max. – 21-23 óra; min. – 9-11 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: hidegrázás vagy hőség, duzzanat, hormonális zavarok. Érzelmi egyensúlyhiány: túlterheltség, a harmónia hiánya. Egyensúlyban: alkalmazkodóképesség és belső harmónia.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Elem: Víz&lt;br /&gt;Irányítás:&lt;br /&gt;- Húgyhólyag&lt;br /&gt;- Hát és gerinc&lt;br /&gt;- Vegetatív idegrendszer&lt;br /&gt;- Max. – 15-17 óra&lt;!-- sep --&gt;Fizikai egyensúlyhiány: hátfájás, gyakori vizelés, feszülés a gerinc mentén. Érzelmi egyensúlyhiány: nyugtalanság, féltékenység. Egyensúlyban: kitartás és nyugalom.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Oldalméret</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margók</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Fent</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Oldalszámok</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Oldalszámok megjelenítése</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Függőleges helyzet</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vízszintes helyzet</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Középen</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Élőfej és élőláb</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Élőfej</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Élőláb</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 hüvelyk)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 hüvelyk</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Válasszon képet</translation>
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
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(energiamérés elemzése)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Jelöljön be legalább egy beállítást</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>A(z) %1 kép nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>A kép %1 x %2 képpontot ad meg, többet, mint a képek számára megengedett %3 millió képpont.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>A kép sérült vagy csonka.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Általános&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Létrehozva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Módosítva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Felhasználói adatok&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Név&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nem&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Születési dátum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Megjegyzés hozzáadása&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Energiaeloszlás</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Energiaközpontok</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Üres lista</translation>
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
        <translation>Nincs elég szabad lemezterület</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>A(z) %1 további szabad helyet igényel. Szabadítson fel lemezterületet a régi vagy felesleges fájlok törlésével.

Szabad hely %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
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
        <translation>bájt</translation>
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
        <translation>Hiba</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Mellőzés</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Alapértékek</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Kiválasztás...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Szabványos</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Továbbiak...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Készülék csatlakoztatva</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Készülék leválasztva</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Csatlakozás a gazdagéphez</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>A távoli kapcsolat létrejött</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>A távoli kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Kapcsolódási hiba: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Képfeldolgozási paraméterek beállítása...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bájtok olvasása... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bájtok írása... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>A(z) %1 címen lévő közvetítőszolgáltatás nem érhető el (%2). Ellenőrizze az internetkapcsolatot, és azt, hogy tűzfal vagy proxy nem tiltja-e a(z) %3 elérését; további próbálkozások következnek.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>a kapcsolat lezárult</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>A PDF-dokumentum nem hozható létre.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Az oldalképek nem hozhatók létre.</translation>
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
        <translation>Képszélesség</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Képmagasság</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Méretarány megtartása</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Kép átméretezése</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>A CSV-fájl nem írható ki.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>J</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Másodpercenként</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1 másodpercenként</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>A mérés nem hozható létre a kiszolgálón, forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>A kiszolgáló elutasította a mérés létrehozását (hibakód: %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor.
Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>A kiszolgáló nem fogadta el az ujjképet (hibakód: %1). Mérje meg újra az ujjat.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Az ujjkép nem tárolható a gyorsítótármappában.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">A(z) %1 sorozatnapló nem hozható létre.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>A videorögzítés leállt: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>A videorögzítés nem indítható el: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>A videó nem fejezhető be: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">A mérés nem írható a(z) %1 fájlba.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>A(z) %1 ujjkép nem írható: %2. Az ujj nem került rögzítésre; mérje meg újra, ha lesz hely a lemezen.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>A(z) %1 sorozatnapló nem írható: %2. A sorozat nem indult el.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>A(z) %1 sorozatnapló nem írható: %2. A sorozat leállt; a korábban rögzített sorok megmaradnak.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>A mérés nem írható a(z) %1 fájlba: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>A sorozat nem lett feltöltve: %1 Az offline mérések között marad a későbbi feltöltéshez.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>A kamera képét nem sikerült elemezni, ezért semmi sem lett rögzítve. Ellenőrizze a kamera csatlakozását, és szkenneljen újra.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>A(z) %1 mérési napló nem írható. A mérés nem indult el.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>A(z) %1 mappában nincs olyan kép, amelyet ez a munkamenet importálni tud.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">A mérési naplót sem sikerült kijavítani: összeomlás után a felkínált mérés eltérhet ettől.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>A(z) %1 mérési napló nem írható. Az ujj nem került rögzítésre; mérje meg újra, ha lesz hely a lemezen.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>A(z) %1 mérési naplót sem sikerült helyreállítani, ezért semmi sem kerül bele többé, és egyetlen ujj sem kerül felvételre, amíg újra nem írható. Mentse a mérést a felvett ujjak megőrzéséhez.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Készülék kiválasztása</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Válasszon a listából:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Készülék típusa</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Készülék neve</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Kiválasztott készülék:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>A készülék jelenleg nincs csatlakoztatva.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Válasszon megfelelő készüléket</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>A kapcsolat által elsőként talált eszköz nyílik meg.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Bármely eszköz</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Adja meg a mappa nevét</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Válasszon érvényes mappát</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>A fájl módosult.
Szeretné menteni a módosításokat?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>A munkamenet nem menthető; az ablak nyitva marad.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Kivágja a kijelölést?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>A kiszolgáló elutasította a mérést (kód: %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>A kiszolgáló válasza nem olvasható.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Hibás jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Nagy eszköztárikonok</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Egyszerű nézet</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Vonaldiagramok</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagramparaméterek</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skálabeosztás</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Másodpercek megjelenítése</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Pontok megjelenítése</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Címkék színe</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Kijelölés színe</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Kép megosztása</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Hiba a megosztáskor.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Üzenet elküldve.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Adja meg az e-mail-címet</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Adja meg a címzett e-mail-címét.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Érvénytelen e-mail-cím.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>a munkamenet nem jeleníthető meg</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Dátumtartomány:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Szellemi ciklus</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Ennek a személynek ezen a tartományon kívül is vannak munkamenetei: az első %1, az utolsó %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Munkamenetek e tartomány előtt: %n, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Munkamenetek e tartomány előtt: %n, %1 és %2 között.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Munkamenetek e tartomány után: %n, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Munkamenetek e tartomány után: %n, %1 és %2 között.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Készülék hangolása</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Hiba a(z) %1 fájl betöltésekor</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nincs feltöltve</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Feltöltve</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Feltöltés...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline mérések</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>A mérés adatai hibásak voltak, és nem számíthatók ki.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Hiba a(z) %1 fájl mentésekor</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>A(z) %1 ujjkép nem írható. A mérés változatlan marad.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Egy mérés sem várt feltöltésre.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%2 mérésből %1 feltöltve.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Feszültségmód</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Képkockák exportálása</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Várjon, amíg a képkockák exportálása befejeződik</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Fájlok teljes száma: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Szabad hely: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Válasszon mappát a videó mentéséhez</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Hiba a(z) „%1” fájl képkockáinak exportálásakor</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Törli a fájlt?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>A képkockák mentve a(z) %1 mappába</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Válasszon mappát a képkockák mentéséhez</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-fájlok (*.gmd);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ujj megtekintése</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Alakegyüttható</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hisztogram helyzete&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Készülék</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Kisülési energia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fő</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Készülékinformációk</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Szög (fok)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>ujj</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Minden szektor</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Belső kontúr</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Külső kontúr</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Fénylés szélessége</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Ujjkép mentése</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>A CSV-fájl nem írható ki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Terület&lt;/b&gt; - az alany által keltett fénykvantumok mennyisége számítógépes egységekben (képpontokban).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Terület (C)&lt;/b&gt; - az ORA-gram fénylési területének és a kalibrálóhenger fénylési területének aránya (szektorra vagy teljes képre).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizált terület &lt;/b&gt;- az ORA-gram területének és a belső ovális területének aránya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitás&lt;/b&gt; - a fénykibocsátás átlagos energiája számítógépes egységekben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Belső zaj&lt;/b&gt; - az ORA-gram belső kontúrjában lévő fény mennyisége – a szervezet aktivitásának jellemzője.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; - a fény energiája 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt; - a szektorok szögméretére korrigált energia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (entrópia-együttható)&lt;/b&gt; - az ORA-gram külső kontúrjának és belső kontúrjának aránya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC (alakegyüttható)&lt;/b&gt; - a következő képlettel számítható: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, ahol L az ORA-gram külső kontúrjának hossza, S pedig az ORA-gram területe.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>A számított paraméterek normái szektorra vagy teljes képre.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Naplók megtekintése</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Gépeljen a kereséshez...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Keresés előre</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Keresés visszafelé</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Kis- és nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Teljes szavak</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Feketeszint [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Erősítés [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Kisülési energia [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Teljesítményszint [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Személy hozzáadása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Személy szerkesztése</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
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
        <translation>joule</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Egyik webböngésző sem tudta megnyitni az oldalt. Nyissa meg saját maga ezt a címet:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>A(z) %1 születési dátum a mai napnál későbbi.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Egyik videolejátszó sem tudta megnyitni a videót. Kérjük, nyissa meg saját maga ezt a fájlt:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy mindkét ujj helyesen van-e elhelyezve – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy a következő ujjak egyforma erővel és helyes helyzetben vannak-e lenyomva: %1 és %2 – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ellenőrizze a %1 kéz ujjainak nyomását és helyes elhelyezését az elektródon. A hüvelykujj beírt ellipszise nem lehet kisebb a többi ujjénál.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ellenőrizze a %1 kéz mutató-, középső és gyűrűsujjának nyomását és helyes elhelyezését az elektródon. A beírt ellipszisek méretének közel azonosnak kell lennie.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ellenőrizze a %1 kéz ujjainak nyomását és helyes elhelyezését az elektródon. A kisujj beírt ellipszise nem lehet nagyobb a többi ujjénál.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Ellenőrizze a kék vonal függőleges helyzetét a %1 kéz ujján (ujjain).</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>bal és jobb</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
</context>
</TS>
