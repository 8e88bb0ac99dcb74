<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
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
        <translation>Editează eticheta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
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
        <translation>Echilibrul organelor</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Dezechilibrul organelor, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Echilibru stânga</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Echilibru dreapta</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Număr de organe în dezechilibru la stânga</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Număr de organe în dezechilibru la dreapta</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Puterea numărului de organe în dezechilibru</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominanță energetică la stânga</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominanță energetică la dreapta</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Număr de organe în dezechilibru, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Energia medie de dezechilibru,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesiv</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Redusă</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimă</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Crescută</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Dominanță ridicată a mâinii stângi</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Dominanță medie a mâinii stângi</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Dominanță medie a mâinii drepte</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Dominanță ridicată a mâinii drepte</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimă</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Redusă</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimă</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Crescută</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Ridicată</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Fișierul de setări %1 nu poate fi scris: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>textul scris este incomplet; este posibil ca discul să fie plin</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Afișează informații de depanare</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Documentul de sesiune de deschis</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>LL</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>În folderul de date %1 nu se poate scrie. Setările, jurnalul, memoria cache și autentificarea memorată nu sunt păstrate; programul continuă fără ele.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Modificările se aplică până la închiderea programului. Ele vor fi salvate la următoarea modificare sau la închiderea programului, de îndată ce fișierul poate fi scris.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detaliile vizualizării energetice</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Treceți cu mouse-ul peste fiecare imagine a vizualizării energetice pentru a selecta un organ sau un sistem de afișat.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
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
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Afișează vizualizarea echilibrată</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Treceți cu mouse-ul peste fiecare chakra pentru a vedea descrierea</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Înainte - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>După - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvează câmpul energetic</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakre)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Compară chakrele</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Compară câmpurile</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Toate sistemele</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclul fizic</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclul emoțional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclul intelectual</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Afișează de la</translation>
    </message>
    <message>
        <source>to</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Zi</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripturi</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Tastați pentru a căuta un parametru...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rulează</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Rulează tot</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripturi (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Inserează</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Documentul de sesiune %1 nu a putut fi citit; este omis.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Ieșirea a fost trunchiată după %1 rânduri.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Documentul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Deschide scriptul</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Salvează scriptul</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nu s-a putut deschide „%1”</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nu s-a putut scrie în fișierul „%1”</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Script oprit: a rulat mai mult de %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Script oprit.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepție netratată la linia %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultate pentru %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Camera nu a răspuns la timp. Verificați conexiunea și încercați din nou.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Poziție greșită a cilindrului de titan.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Dispozitivul nu poate fi calibrat.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Calibrarea a eșuat. Verificați conexiunea cablului de calibrare și încercați din nou. Dacă problema persistă, contactați reprezentantul local.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Măsurătoarea de calibrare %1 nu poate fi scrisă: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Setări de captură</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Poziția elipsei</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afișează sectoarele</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Resetează poziția elipsei</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raza zonei de analiză</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obține imaginea</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamic</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Înregistrează video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Niciuna</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista de fișe</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adaugă fișă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrează după etichetă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Lipește măsurătoarea</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Fără etichetă</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetă goală</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editează etichetele...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ștergeți utilizatorul &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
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
        <translation>Numărul chakrei</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Denumirea chakrei</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Denumirea centrului</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proiecția pe planul fizic</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Cuvinte-cheie</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Simțul controlat</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspecte psihologice</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspecte fizice</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestări funcționale</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efectul lucrului cu chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Culoare alternativă</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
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
        <translation>roșu</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Capătul coloanei între anus și organele genitale, zona perineului</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>forță vitală, putere, rezistență</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Pământ</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia Pământului</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>mirosul</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>siguranță, prudență, răbdare</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>glandele suprarenale, scheletul, coloana vertebrală</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>funcții motorii, rezistență</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>întărirea imunității</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>sistemul reproducător, zona pelviană</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm sub ombilic, la nivelul osului pubian</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atractivitate, creativitate materială</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Apă</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia vieții</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gustul</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>pasiune, stimă de sine, frică</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>aparatul digestiv, intestinele</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>forță sexuală, voință de distrugere</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>creștere spirituală</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>glandele suprarenale, oasele, dinții, unghiile</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>galben</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm deasupra ombilicului, plexul solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>voință, perseverență, forță, hotărâre</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Foc</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralitate</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>văzul</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>exprimarea de sine, afirmarea de sine</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>stomacul, pancreasul, glandele excretoare</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>coordonarea mișcărilor</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>creșterea vitalității</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>pancreasul, ficatul, sistemul digestiv</translation>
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
        <translation>centrul toracelui</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>iubire, bunătate, compasiune, armonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aer</translation>
    </message>
    <message>
        <source>love</source>
        <translation>iubire</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organele tactile</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>obligație, responsabilitate, empatie</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>sistemul cardiovascular, circulația sângelui</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>iubire de sine și de ceilalți</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>controlul sentimentelor și emoțiilor</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azuriu</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>baza gâtului, timusul</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativitate, armonie, calm, autoactualizare</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creativitate</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>auzul</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>emoție, inspirație, creație</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>măduva spinării, gâtlejul, gâtul</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>respirația, oftatul și emiterea sunetelor</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>calm, puritate, claritate</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>tiroida, gâtul, gâtlejul, vocea</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>albastru</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centrul creierului, epifiza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>înțelepciune, voință</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumină</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>minte, intuiție</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuiție</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>rațiune, voință, intelect, logică</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>creierul, hipofiza, hipotalamusul</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>capacitatea de a crea viziuni</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>înțelegerea esenței lucrurilor</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hipofiza și glanda pineală</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>creștetul capului, vertexul</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepție cosmică, supraconștiință, unitate</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>voință, conștiință, creativitate</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mintea colectivă</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>spiritualitate, înțelepciune, iluminare</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>creierul, glanda pineală, pielea</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>gândire abstractă și filozofică superioară</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>dobândirea capacităților de supraconștiință</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hipotalamusul, creierul mare, emisfera cerebrală dreaptă</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Centrul sistemului nervos %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centrele sistemului nervos autonom (centre SNA)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; sistemul reproducător, zona pelviană, picioarele, intestinul gros, rinichii, vezica urinară.&lt;br&gt;&lt;b&gt;Aspecte psihologice:&lt;/b&gt; siguranță, supraviețuire, stabilitate, răbdare, nevoi materiale.&lt;br&gt;2. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; glandele suprarenale, oasele, dinții, unghiile, intestinul subțire, zona lombară.&lt;br&gt;&lt;b&gt;Aspecte psihologice:&lt;/b&gt; pasiune, stimă de sine, frică, sexualitate, relații cu ceilalți.&lt;br&gt;3. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; pancreasul, ficatul, sistemul digestiv, stomacul, vezica biliară, splina.&lt;br&gt;&lt;b&gt;Aspecte psihologice:&lt;/b&gt; exprimarea de sine, afirmarea de sine, voință, putere personală.&lt;br&gt;4. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; sistemul cardiovascular, circulația sângelui, plămânii, timusul, brațele.&lt;br&gt;&lt;b&gt;Aspecte fizice:&lt;/b&gt; ritmul cardiac, tensiunea arterială, respirația.&lt;br&gt;5. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; tiroida, gâtul, gâtlejul, vocea, căile respiratorii superioare.&lt;br&gt;&lt;b&gt;Aspecte psihologice:&lt;/b&gt; emoție, inspirație, creație, comunicare.&lt;br&gt;6. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; hipofiza și glanda pineală, ochii, urechile, nasul.&lt;br&gt;&lt;b&gt;Aspecte psihologice:&lt;/b&gt; rațiune, voință, intelect, logică, intuiție.&lt;br&gt;7. &lt;b&gt;Organe și sisteme controlate:&lt;/b&gt; hipotalamusul, creierul mare, emisfera cerebrală dreaptă, sistemul nervos central.&lt;br&gt;&lt;b&gt;Aspecte psihologice:&lt;/b&gt; spiritualitate, înțelepciune, integritatea personalității.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Abordare psihosomatică. Legătura dintre starea energetică a organelor și starea psihologică.&lt;br&gt;Mărimea unui centru pe grafic arată energia acestuia; echilibrul dintre partea sa stângă și cea dreaptă arată cât de uniform este consumată această energie.&lt;br&gt;Culoarele graficului: gri sau verde - normă; galben - abatere medie; roșu - abatere mare.&lt;br&gt;Partea stângă reflectă viața socială (extraversie), partea dreaptă viața privată (introversie).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Roșu&lt;/font&gt;&lt;br&gt;Introversie extremă: frica de viitor, nesiguranță.&lt;br&gt;Extraversie extremă: lăcomie, căutarea siguranței materiale.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Portocaliu&lt;/font&gt;&lt;br&gt;Introversie extremă: vinovăție, stimă de sine scăzută.&lt;br&gt;Extraversie extremă: dependență de plăcere și de aprobarea celorlalți.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Galben&lt;/font&gt;&lt;br&gt;Introversie extremă: îndoială de sine, lipsă de voință.&lt;br&gt;Extraversie extremă: căutarea puterii și a controlului.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Verde&lt;/font&gt;&lt;br&gt;Introversie extremă: singurătate, sentimente închise.&lt;br&gt;Extraversie extremă: sacrificiu de sine, dependență de relații.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Albastru deschis&lt;/font&gt;&lt;br&gt;Introversie extremă: dificultate în a se exprima.&lt;br&gt;Extraversie extremă: vorbărie, impunerea propriei opinii.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Albastru&lt;/font&gt;&lt;br&gt;Introversie extremă: retragere în propriile idei.&lt;br&gt;Extraversie extremă: raționalitate excesivă, neîncredere în intuiție.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Introversie extremă: detașare de lume.&lt;br&gt;Extraversie extremă: fanatism, pierderea contactului cu realitatea.</translation>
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
        <translation>Asimetrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energie medie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informații despre centrul nervos</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informații despre chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Muncă</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Față de ceilalți</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Viață socială</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Față de sine</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emoții interioare</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertit</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Fără câmp energetic</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centre nervoase</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Tipul măsurătorii</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafice liniare</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Foarte scăzut&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Scăzut&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optim&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Ridicat&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Foarte ridicat&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariei</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energiei</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimă</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamică</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Eliminați din comparație?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Se încarcă... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparație %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Rezerva de energie</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparație %1 - grafice liniare</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparație %1 - diagrame</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparație %1 - nor</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Compară câmpul energetic</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagrama de comparație</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Echilibru %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Compară câmpurile</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparație %1 - statistici</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Compară parametrii</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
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
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vizualizare color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centre nervoase</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie stânga</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie frontală</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie dreapta</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alinierea chakrelor</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alinierea centrelor nervoase</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Raport de comparație</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 nu este comparată: documentul ei nu a fost descărcat.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 nu este comparată: documentul ei nu poate fi citit (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 nu este comparată: nu conține nicio serie.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 nu este comparată: a fost măsurată offline și nu a fost analizată.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 nu este comparată: nu are rezultate ale unei analize.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 este comparată fără: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 nu conține imagini.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Pentru a compara sesiuni, alegeți două sau mai multe sesiuni de același tip într-o listă de sesiuni și apăsați acolo „Compară”. Sunt listate aici, după tip.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Adăugați cel puțin încă o sesiune de acest tip pentru a o compara.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Previzualizare imprimare</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvează ca CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nu se poate scrie %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 nu este un document de sesiune: nu are nodul „%2”.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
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
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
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
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energie S</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Factor de formă S</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Factor de formă D</translation>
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
        <translation>Dosarul de date %1 este folosit de programul care rulează ca proces %2. Această pornire i-a fost transmisă.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Dosarul de date %1 este folosit de programul care rulează ca proces %2 pe %3. Doar un program poate lucra cu un dosar de date: închideți-l mai întâi pe acela.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>LL</translation>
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
        <translation>Filtru de dată</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configurarea dispozitivului</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagine nefiltrată</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Afișează centrul imaginii</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Afișează spectrul filtrat</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Se conectează... Așteptați.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtru de zgomot</translation>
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
        <translation>Scanare</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obține imaginea</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Citește parametrii</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Serie de scanări</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Număr de imagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secunde</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (neconectat)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Niciuna</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvează ca CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Se încarcă informațiile despre dispozitiv...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Eroare la încărcarea datelor</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data punerii în funcțiune</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data ultimei capturi</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data ultimei calibrări</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Număr total de scanări</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Număr total de capturi</translation>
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
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipul dispozitivului</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negru</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cablu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Decupare stânga</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplică modificările</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presetări</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Resetează la valorile implicite</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Camera nu a confirmat noii parametri. Încercați din nou.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Există deja o presetare cu acest nume.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Ștergeți presetarea?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definit de utilizator</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Inimă (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rinichi</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rinichi (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Ficat (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Afișează etichetele</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afișează titlul</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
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
        <translation>Imaginea nu este o imagine PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Imaginea declară o dimensiune de %1 x %2 pixeli, mai mare decât poate avea o imagine de la cameră.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Imaginea este deteriorată: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Nu se poate deschide %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Asociată cu elementele</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Guvernează</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Legată de următoarele organe</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Caracteristicile dezechilibrului pot include</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pentru echilibrare, Ayurveda recomandă</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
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
        <translation>aer și eter (spațiu)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mișcarea, inclusiv respirația, circulația și impulsurile nervoase</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, creier, coapse, oase, rinichi, vezică urinară, pancreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anxietate, insomnie, piele uscată și probleme digestive</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimente calde și hrănitoare, rutină și practici care favorizează ancorarea și relaxarea</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>foc și apă</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestie, metabolism și producerea energiei</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestinul subțire, ficatul, splina, vezica biliară, rinichiul, inima, pancreasul</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>iritabilitate, inflamație, aciditate și probleme ale pielii</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimente răcoritoare și liniștitoare, atenție conștientă și activități care favorizează o stare calmă și echilibrată</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>pământ și apă</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structura și lubrifierea corpului</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomacul, plămânii, pericardul, trei focare, vezica urinară, pancreasul</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargie, creștere în greutate, congestie și probleme respiratorii</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimente calde și ușoare, exerciții fizice regulate și activități care favorizează stimularea și căldura</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ayurveda, un sistem medical străvechi originar din India, recunoaște trei energii fundamentale, sau doshe: Vata, Pitta și Kapha. Fiecare dosha este o combinație a două dintre cele cinci elemente și guvernează funcții proprii ale corpului și minții. Fiecare persoană se naște cu o proporție unică a celor trei doshe, constituția numită Prakriti. Când doshele se îndepărtează de acest echilibru natural, se consideră că dezechilibrul provoacă probleme de sănătate.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informații despre dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Serviciul nu a trimis date valide.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Editează documentul</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimă</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Aliniere la centru</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Aliniere stânga-dreapta</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserează imagine</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimă documentul</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Documentul nu poate fi imprimat.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Documentul PDF nu poate fi creat.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Raportul a fost modificat.
Doriți să îl salvați ca PDF înainte de închidere?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Editează imaginea degetului</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensiunea pensulei</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editează elipsa</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Resetează elipsa</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Editează imaginea</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Culoare de umplere</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Imaginea a fost modificată.
Doriți să salvați modificările?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editează măsurătoarea offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvează modificările</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Imaginea degetului %1 nu poate fi scrisă. Imaginea rămâne neschimbată.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Imaginile degetelor pe care le-ați editat nu sunt încă salvate.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Fișierul măsurătorii %1 nu poate fi scris: %2
Imaginile editate se păstrează: salvați-le din nou sau închideți fără a salva.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Aplică stilul</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza scanării energetice</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariei</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Afișează diagrama optimă a ariei</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Redusă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Redusă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Pentru a folosi muzica individuală aveți nevoie de Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Afișează vizualizarea echilibrată</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vizualizare color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centre nervoase</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energiei</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Afișează diagrama optimă a energiei</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Afișează diagrama ariei</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Redusă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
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
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvează toate imaginile</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Energia organelor</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Redusă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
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
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Niveluri de energie</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Echilibru stânga - dreapta (simpatic - parasimpatic)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Redusă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvează toate imaginile</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centre nervoase</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariei</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energiei</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia organelor</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produse</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Treceți cu mouse-ul pentru a vedea descrierea</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pentru a folosi muzica individuală aveți nevoie de Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Cum se interpretează?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezerva de energie</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nu se poate scrie %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvează câmpul energetic</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama ariei)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama energiei)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(echilibru %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmuri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia organelor)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un director pentru salvarea imaginilor</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(echilibrul organelor)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Aceste imagini nu au putut fi scrise:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salvează muzica</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muzică)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fișiere MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Crearea muzicii pe baza alinierii acestui centru</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Crearea muzicii pe baza alinierii acestei chakre</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Muzica nu a putut fi scrisă: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Concluzii)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produse)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Aici puteți vedea distribuția reală a sectoarelor pentru fiecare deget făcând clic pe oricare deget – va apărea o fereastră pop-up.&lt;br&gt;&lt;br&gt;Faceți clic pe butonul paletei (în colțul din stânga sus al ferestrei pop-up) pentru a vedea imaginea brută în tonuri de gri.&lt;br&gt;Acest mod folosește 256 de niveluri, deci este mult mai informativ pentru analiza vizuală decât modul color cu doar 10 niveluri.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Această filă se folosește pentru evaluarea vizuală a strălucirii, cu scopul de a găsi emisii anormale.&lt;br&gt;&lt;br&gt;Lumina din jurul modelului corpului nu este o fotografie: este o proiecție a sectoarelor tuturor celor zece imagini ale degetelor pe zonele corpului pe care le reprezintă sectoarele, desenată în culori artificiale. Vizualizările din stânga și din dreapta arată cele două părți, vizualizarea din mijloc fața.&lt;br&gt;&lt;br&gt;Căutați locurile în care strălucirea este mult mai îngustă sau mult mai lată decât în jurul restului corpului, întreruperile conturului și punctele luminoase izolate. Treceți cu mouse-ul peste o parte a strălucirii pentru a vedea din ce sector al degetului provine; faceți clic pe ea pentru a deschide degetul respectiv.&lt;br&gt;&lt;br&gt;Numărul din titlu este energia vizualizării frontale în 10&lt;sup&gt;-2&lt;/sup&gt; Jouli. Imaginile brute în tonuri de gri ale degetelor se află în fila „Degete”.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Programul „Echilibrul Yin – Yang” tratează cele 12 meridiane energetice conform Medicinei Tradiționale Chineze (MTC).&lt;br&gt;&lt;br&gt;Fiecare meridian este alimentat de sectoare ale imaginilor degetelor: sectoarele mâinii stângi dau partea stângă a meridianului, cele ale mâinii drepte partea dreaptă. Selectați un meridian din listă pentru a vedea traseul său pe corp, sectoarele degetelor și descrierea.&lt;br&gt;&lt;br&gt;Pentru fiecare meridian sunt date două valori, între paranteze după nume și sub forma celor două pătrate dinaintea acestuia: energia (pătratul stâng), energia medie a sectoarelor sale în 10&lt;sup&gt;-2&lt;/sup&gt; Jouli, și echilibrul (pătratul drept), cât de apropiate sunt energiile părții stângi și drepte, 100% însemnând egale.&lt;br&gt;&lt;br&gt;Un meridian care are sectoare doar pe o mână nu are o a doua parte de comparat, deci nu afișează echilibru, iar pătratul său drept rămâne gol.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>În această filă vedeți parametrii integrali ai întregii scanări. Sunt disponibili pentru scanările complete și pentru scanările de stres.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stres&lt;/b&gt; – tensiunea sistemului nervos: „Calm” de la 0,0 la 2,0, „Optim” de la 2,0 la 3,0, „Crescut” de la 3,0 la 4,0, „Ridicat” de la 4,0 la 6,0, „Foarte ridicat” de la 6,0 la 8,0, „Excesiv” de la 8,0 la 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energie&lt;/b&gt; – rezerva de energie a întregului corp: „Scăzută” sub 20, „Redusă” de la 20 la 40, „Optimă” de la 40 la 60, „Crescută” de la 60 la 80, „Ridicată” peste 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Echilibrul organelor&lt;/b&gt; – cât de uniform este împărțită energia organelor pereche între partea stângă și cea dreaptă: „Foarte scăzut” sub 40%, „Scăzut” de la 40% la 70%, „Optim” de la 70% la 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Dezechilibrul organelor, %&lt;/b&gt; – ce parte domină și cât de puternic; valorile negative indică mâna stângă, cele pozitive mâna dreaptă: „Optim” de la -5 la 5, „Mediu” de la 5 la 10, „Ridicat” de la 10 la 15 în ambele sensuri.&lt;br&gt;&lt;br&gt;&lt;b&gt;Număr de organe în dezechilibru&lt;/b&gt; – câte organe au mai multă energie în stânga (bara stângă) și în dreapta (bara dreaptă): „Optim” până la 5, „Mediu” de la 5 la 10, „Ridicat” peste 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energia medie de dezechilibru&lt;/b&gt; – cât de mare este diferența dintre părți, în 10&lt;sup&gt;-2&lt;/sup&gt; Jouli: „Optimă” până la 1,5, „Medie” de la 1,5 la 2,3, „Ridicată” peste 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Valoarea fiecărui organ și sistem se bazează pe parametrul Arie al strălucirii: raportul dintre strălucirea cilindrului de calibrare și cea a degetului.&lt;br&gt;&lt;br&gt;Cercul stâng arată sectoarele mâinii stângi, cercul drept pe cele ale mâinii drepte. Inelul verde este intervalul optim de la -1 la 1; punctele din interiorul lui sunt reduse (sub -1) sau scăzute (sub -2), punctele din afara lui crescute (peste 1) sau ridicate (peste 2). „Afișează diagrama optimă a ariei” desenează intervalul optim ca referință.&lt;br&gt;&lt;br&gt;Un sector care diferă mult între diagrama stângă și cea dreaptă indică un dezechilibru al organului sau sistemului respectiv: comparați cele două părți sector cu sector. Diferențele care reapar în mai multe scanări contează mai mult decât una singură. Faceți clic pe un sector pentru a deschide imaginea degetului.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Valoarea fiecărui organ și sistem se bazează pe parametrul Energie (Arie * Intensitate * Coeficient de corecție).&lt;br&gt;&lt;br&gt;Valorile sunt în 10&lt;sup&gt;-2&lt;/sup&gt; Jouli: până la 2 scăzută, de la 2 la 4 redusă, de la 4 la 6 optimă, de la 6 la 8 crescută, peste 8 ridicată. Rezerva de energie de sub diagramă arată câtă energie are corpul în rezervă.&lt;br&gt;&lt;br&gt;Ca în diagrama ariei, cercul stâng este mâna stângă, iar cercul drept mâna dreaptă; un sector care diferă mult între cele două indică un dezechilibru al organului sau sistemului respectiv.&lt;br&gt;&lt;br&gt;„Afișează diagrama ariei” suprapune valorile ariei peste valorile energiei. Sectoarele a căror energie este cu mult peste ceea ce sugerează aria sunt marcate cu galben, cele cu mult sub ea cu roșu, celelalte cu verde.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Lista organelor și sistemelor care au sectoare pe ambele mâini. Acordați atenție coloanelor evidențiate, precum și celor mai înalte și celor mai joase coloane, chiar dacă nu sunt evidențiate.&lt;br&gt;Coloane estompate – dezechilibru sub 20%, normal.&lt;br&gt;Coloane evidențiate – stare de dezechilibru, diferență semnificativă de energie (peste 20%) între mâna stângă și cea dreaptă.&lt;br&gt;Un dezechilibru temporar poate apărea la aproape orice organ sau sistem – poate fi o reacție normală de adaptare a organismului la procese sau influențe interne ori externe.&lt;br&gt;Pentru interpretare este important să vedeți rezultatele mai multor scanări ale persoanei respective și să găsiți coloanele care sunt frecvent sau constant în dezechilibru.&lt;br&gt;De exemplu, dacă o coloană este evidențiată doar într-o scanare din 4, cel mai probabil este o adaptare temporară. Nimic îngrijorător.&lt;br&gt;Un dezechilibru mai mare de 40% este considerat semnificativ chiar dacă a fost înregistrat o singură dată. Valoarea reală a dezechilibrului se vede în fila „Energia organelor”.&lt;br&gt;&lt;i&gt;&lt;b&gt;Sugestie&lt;/b&gt;: găsiți cel mult 3 organe cu cel mai mare dezechilibru și concentrați-vă asupra lor.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Lista completă a organelor și sistemelor cu nivelurile corespunzătoare de Energie și Echilibru.&lt;br&gt;Valorile sunt aceleași ca în fila „Echilibru” și în diagramele „Rezerva de energie”, plus valorile medii pentru întregul sistem.&lt;br&gt;Aici puteți evalua nu doar parametrii Energie și Echilibru, ci și face o analiză vizuală a strălucirii și vedea ce sectoare sunt luate în considerare.&lt;br&gt;Pătratul stâng reprezintă valoarea Energiei, iar pătratul drept valoarea Echilibrului. Valorile reale sunt date între paranteze imediat după numele organului sau sistemului, în aceeași ordine.&lt;br&gt;În sistemul digestiv, majoritatea organelor au sectoare doar pe o mână – prin urmare nu au parametrul Echilibru (deoarece nu poate fi calculat). Pentru aceste organe vedeți doar parametrul Energie.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Acest grafic depinde de data nașterii, deoarece toate cele 3 bioritmuri – fizic, emoțional și intelectual – sunt calculate pornind de la această dată. Dacă fișei nu i s-a atribuit o dată a nașterii, fila Bioritmuri nu apare în rezultatele scanării.&lt;br&gt;&lt;br&gt;Fiecare ciclu are propria durată (lungime de undă). Puteți selecta lunile pentru care doriți să vedeți prognoza.&lt;br&gt;&lt;br&gt;Acordați atenție zilelor în care toate cele 3 cicluri sunt la minim (hipofuncție). Aceste zile pot reprezenta o perioadă dificilă pentru persoană. Rugați persoana să fie mai atentă în astfel de zile.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Raport energetic)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Muzica nu a putut fi creată: lipsește sunetul %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Muzica a fost salvată în %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>S/D</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Cea mai scăzută energie</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Niciun organ sau sistem nu are energie sub zona optimă.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Cel mai mare dezechilibru</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Niciun organ pereche nu diferă cu mai mult de %1% între partea stângă și cea dreaptă.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Niciun organ nu este în dezechilibru.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Număr de organe în dezechilibru: %1 pe partea stângă, %2 pe partea dreaptă.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Niciun organ pereche și niciun sistem nu diferă cu mai mult de %1% între partea stângă și cea dreaptă.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Această sesiune a fost măsurată offline și nu a fost analizată: serviciul îi calculează rezultatele când sesiunea este încărcată. Până atunci se arată doar imaginile degetelor.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Această sesiune nu are rezultate ale unei analize: ele se obțin din toate cele zece degete, iar %1 dintre ele au fost măsurate.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Această sesiune nu are rezultate ale unei analize: serviciul nu a obținut niciunul din imaginile degetelor ei.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Echilibrul Yin – Yang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Redusă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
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
        <translation>Arie</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Ultimele scanări</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Măsurători</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Trimite...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Trimite utilizatorului</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrează după dată</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrează după tip</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Decupează pentru a lipi în altă fișă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Lipește măsurătoarea</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adaugă o notă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvează modificările</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Tastați pentru a introduce text...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Fără etichetă</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetă goală</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editează etichetele...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ștergeți măsurătoarea?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduceți LOGIN-ul utilizatorului %1 căruia doriți să-i trimiteți măsurătoarea.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Eroare la trimiterea măsurătorii.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Login nevalid.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Măsurătoarea a fost deja trimisă.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Măsurătoarea a fost trimisă.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Nota măsurătorii din %1 nu este salvată.
Doriți să o salvați?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Nota măsurătorii din %1 nu poate fi salvată: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Eroare la încărcarea fișierului de măsurătoare.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>documentul nu a sosit complet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Scanări energetice</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>De la utilizatorul</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Scanări primite</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scanare cu un deget</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Înainte-După</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Scanare de meditație</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Valoare returnată nevalidă.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Seria de mediu a lui %1, începută la %2, nu a fost încărcată: %3 Este păstrată și va fi trimisă din nou la următoarea pornire.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Tipul de sesiune %1 este necunoscut.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Seria de mediu a lui %1 începută %2 a fost înregistrată sub autentificarea %3. Este păstrată și încărcată când %3 se autentifică.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opțiuni de export</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoare</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deselectează tot</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selectați cel puțin un parametru și un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Se încarcă imaginile...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionează imaginea...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiază imaginea în clipboard</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Nu se poate insera %1: nu este o imagine, iar ca text este mai mare de %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Vezică urinară</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Vezică urinară (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Coloană cervicală</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Coloană cervicală (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Coccis</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Coccis (W)</translation>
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
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Inimă (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Sistem hormonal</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Sistem hormonal (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistem imunitar</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Sistem imunitar (W)</translation>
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
        <translation>Rinichi</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rinichi (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Ficat (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Coloană lombară</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Coloană lombară (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Plămâni</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Plămâni (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistem nervos</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Sistem nervos (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacru</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Sacru (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Stomac</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Stomac (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Coloană toracică</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Coloană toracică (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editează imaginea</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Elimină imaginea degetului</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Arie interioară</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Arie norm.</translation>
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
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nivel de zgomot</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Unghi inițial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Unghi final</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Indice de contur inițial</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice de contur final</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Degetul mare drept</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Arătător drept</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Mijlociu drept</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Inelar drept</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Degetul mic drept</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Degetul mare stâng</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Arătător stâng</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Mijlociu stâng</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Inelar stâng</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Degetul mic stâng</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Degetul mare al mâinii drepte</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Arătătorul mâinii drepte</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Mijlociul mâinii drepte</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Inelarul mâinii drepte</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Degetul mic al mâinii drepte</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Degetul mare al mâinii stângi</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Arătătorul mâinii stângi</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Mijlociul mâinii stângi</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Inelarul mâinii stângi</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Degetul mic al mâinii stângi</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opțiunile raportului</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Despre Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariei</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energiei</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiane Yin - Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Starea funcțională a organelor și sistemelor</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Concluzii și recomandări</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Nu se poate deschide %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Nu se poate citi %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Imbricare pe mai mult de %1 niveluri.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Elementul de nivel superior %1 este o valoare, nu un nod.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Număr de pixeli</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Măsurătoare întreruptă</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Păstrează</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Măsurătoarea întreruptă a lui %1 nu a putut fi păstrată: %2. Rămâne și va fi oferită din nou la următoarea pornire.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>A fost găsită o serie de mediu întreruptă a lui %1 (începută %2, valori înregistrate: %3). O păstrați ca măsurătoare offline pentru o încărcare ulterioară sau o renunțați?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>A fost găsită o măsurătoare întreruptă a lui %1 (începută %2, degete preluate: %3). O păstrați ca măsurătoare offline pentru o încărcare ulterioară sau o renunțați?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valoare returnată nevalidă</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Așteptați...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etichete [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Adaugă etichete</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adaugă etichetă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Salt la</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Seria este mai scurtă decât intervalul: nu a fost adăugată nicio etichetă.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalul etichetelor</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minute</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Română</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legendă</translation>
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
        <translation>Mediu</translation>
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
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ține-mă minte</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nu aveți nevoie de conexiune?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Lucrează offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Șterge contul meu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Autentificare</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Folosiți o versiune veche a software-ului %1. Actualizați %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Serviciul a refuzat autentificarea (eroarea %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Sursa de date nu poate fi inițializată: adresa serviciului „%1” nu este validă (setarea %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Autentificarea a fost anulată.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Serviciul nu a răspuns la timp. Încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Axa Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Scală manuală</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maxim</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Ieșire</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Fișier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Nu se poate deschide %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Contul meu</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Deschide fișier</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salvează informațiile de depanare...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recente</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primite</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Încarcă măsurătorile offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Videoclipuri înregistrate</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Monitorizare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Vizualizează informațiile de depanare...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Reglează dispozitivul</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Opriți măsurătoarea.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Nu se poate închide în timpul încărcării.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Deschide fișier...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Fișiere %1 (*.gmd);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salvează informațiile de depanare</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fișiere ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Se salvează informațiile de depanare</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Vă rugăm să aveți răbdare. Poate dura câteva momente.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Informațiile de depanare nu pot fi scrise în %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Este disponibilă o nouă versiune a %1 (&lt;b&gt;%2&lt;/b&gt;). Doriți să o descărcați și să o instalați acum?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Programul de actualizare nu a putut fi pornit. %1 continuă cu această versiune.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Nu se poate deschide %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Informațiile de depanare au fost salvate în %1.</translation>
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
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editează etichetele</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimă tot</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărește scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorează scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Salvează în CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salvează selecția</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salvează selecția într-un fișier nou</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărește scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorează scala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimă selecția</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Plasați etichete la începutul și la sfârșitul zonelor de influență și al zonelor de fond. În urma calculului se va evalua diferența statistică dintre aceste zone. Folosiți butonul din dreapta al mouse-ului pentru a adăuga o etichetă.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editează etichetele</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărește scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorează scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărește scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorează scala Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculează</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactiv / stres geopatogen</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Nu se folosește</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Încetinește drastic, absoarbe energia</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Activitate scăzută</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditație</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Încetinirea metabolismului, liniștire</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Activitate normală</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Somn, refacerea energiei, odihnă</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Menținerea activității funcționale normale</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Activitate ridicată</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Muncă, activități sportive</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activarea metabolismului</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperactiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivare, epuizare rapidă</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Schimbări haotice ale nivelului de stres</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Început</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Număr de puncte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Abatere S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Testul t Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Testul U Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivelul de activitate al mediului</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unit. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipul mediului</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influența asupra persoanei</translation>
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
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editează etichetele</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimă tot</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărește scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorează scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Salvează în CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salvează selecția</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salvează selecția într-un fișier nou</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărește scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorează scala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimă selecția</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Redă video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Ian</translation>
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
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Iun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Iul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Noi</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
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
        <translation>Abaterea ariei</translation>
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
        <translation>Arie medie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Nivelul psihodinamicii</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominanța proceselor de excitație</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominanța proceselor de inhibiție</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Psihodinamică stabilă. Sistemul nervos este puternic: starea este armonioasă și constantă, iar persoana este cel mai probabil mulțumită de viață.&lt;br&gt;- Atenția este concentrată pe o singură sarcină și un singur scop.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Psihodinamică mobilă. Persoana este ocupată cu mai multe sarcini simultan care consumă energie, cu prea multe sarcini sau cu câteva sarcini importante care îi atrag atenția în direcții diferite.&lt;br&gt;- Oboseala mentală sau fizică o poate împiedica, de asemenea, să se concentreze mult timp.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Psihodinamică instabilă. Labilitatea este ridicată, iar sistemul nervos este slab: persoana este foarte agitată, scopurile și gândurile sar de la unul la altul.&lt;br&gt;- Anxietatea este ridicată; sunt posibile deconcentrarea sau panica.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivelul de autoactualizare al individului.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitatea autopercepției sociale, confortul mediului social.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Control situațional.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilitate emoțională.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilitate pentru comunicare.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Echilibru conștient-subconștient.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivelul de concentrare intelectuală.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>O persoană încrezătoare, cu un scop clar.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Nevoia de a se arăta sau de a se dovedi în fața prea multor oameni sau în prea multe lucruri.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Foarte nesigur: preocupat de felul în care îl văd ceilalți sau în panică din cauza schimbărilor din viață.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Relaxat și încrezător; se simte confortabil în mediul înconjurător, are un scop clar.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Mai multe sarcini la fel de importante schimbă în permanență planurile persoanei.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stres din cauza pierderii sentimentului de siguranță sau a unor schimbări globale în viață.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Liniștit: nu este nevoie de control sau doar de controlul unei situații anume.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Prea multe schimbări simultan sau evenimentele întâmplătoare apasă greu.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panică din cauza unei frici iraționale sau a unor evenimente nefavorabile scăpate de sub control.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Mulțumit de contactul emoțional; atenția este îndreptată spre anumite persoane.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Un temperament mobil sau mai multe obiecte ale emoției în același timp.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Stres sever, panică sau o stare psihoemoțională instabilă.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Armonios: nu are nevoie să comunice, dar nici nu refuză.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Un conflict între nevoia de a comunica și lipsa pregătirii pentru aceasta.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Un conflict puternic între nevoia de a comunica și lipsa pregătirii pentru aceasta, până la panică.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Armonie și calm; nicio decizie care să ceară intuiție.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Anxietate din cauza unui pericol care este simțit, dar nu poate fi localizat, sau din cauza prea multor lucruri tulburătoare.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Predispus la atacuri de panică; o stare instabilă, anxioasă.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Plin de forță; sarcinile intelectuale fie lipsesc, fie sunt clar definite.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>O fire mobilă sau mai multe sarcini intelectuale la fel de importante.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Deconcentrare și neatenție cauzate de stres, boală sau substanțe.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Deprimat sau atât de obosit încât părerea celorlalți nu mai contează.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Epuizat: nu mai are putere să-și îmbunătățească confortul sau relațiile.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Epuizat: controlul situațional nu este posibil.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Obosit, poate deprimat; emoțiile nu sunt exprimate.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Foarte obosit și nepregătit să comunice.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>O frică irațională de un obiect anume sau fixația pe o decizie luată fără date.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Foarte obosit și incapabil de muncă intelectuală.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Nevoia de a-și dovedi ceva sieși sau persoanelor apropiate.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Nevoia de confort pentru sine și pentru cei dragi, de singurătate sau de contact tactil.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Nevoia de a conduce și de a controla în familie.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Sentimentele se îndreaptă spre anumite persoane apropiate.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Nevoia de a comunica doar cu persoane apropiate sau pe o temă anume.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Anticiparea evenimentelor sau luarea deciziilor în condiții de incertitudine în chestiuni personale; perceperea intuitivă a unei persoane apropiate.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Concentrare intelectuală în scopuri personale.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Nevoia de a se afirma ca specialist sau lider în societate.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Nevoia unei atmosfere exterioare active și prietenoase sau a unei schimbări de mediu.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Nevoia de a conduce și de a controla în societate.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>O muncă sau un scop în viață dedicat grijii și iubirii față de oameni.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Nevoia de a comunica cu societatea.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Anticiparea evenimentelor sau luarea deciziilor în condiții de incertitudine la muncă sau în societate.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Concentrare intelectuală în scopuri profesionale sau importante social.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hiperactivitate și excitație emoțională puternică.&lt;br&gt;- O muncă monotonă și concentrată nu este posibilă acum.&lt;br&gt;- Pentru calmare este necesară o activitate fizică intensă.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Trece ușor și rapid la acțiune și este potrivit pentru sarcini active.&lt;br&gt;- Munca intelectuală concentrată necesită un cadru liniștit.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>O stare puternic inhibată: meditație sau concentrare profundă ori oboseală severă.&lt;br&gt;- O muncă rapidă și activă nu este posibilă acum.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Înclinat spre muncă sedentară, concentrată și sârguincioasă.&lt;br&gt;- Lucrează cel mai bine în liniște, cu puțini oameni în jur.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>O stare echilibrată.&lt;br&gt;- Face față oricărei sarcini obișnuite, active sau care cere concentrare.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Măsurătoare</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Datele de calibrare nu există sau sunt învechite. Treceți la calibrare.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adaugă etichetă</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Așteptați. Evaluare în fundal.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanează</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Așteptați...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Curățare automată</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Curăță</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa în sus</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizează</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scanare cu un deget</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selectați degetul de scanat</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați degetul pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanează&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie de scanări</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secunde</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Introduceți cilindrul metalic în fereastra lentilei dispozitivului și faceți clic pe &lt;b&gt;Pornește&lt;/b&gt;. Înainte de calibrare, curățați suprafețele de sticlă cu o cârpă uscată.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adaugă o notă</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selectează dispozitivul</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Dispozitivul %1 nu a fost găsit!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conectați acum dispozitivul la computer.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Calibrarea a eșuat!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verificați poziția cilindrului metalic și ambele capete de contact ale cablului de calibrare și încercați din nou. Dacă acest mesaj apare din nou, contactați distribuitorul.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe în %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe în %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Se pregătesc rezultatele</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Vă rugăm să aveți răbdare. Poate dura câteva momente.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Se recalculează degetele</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrează</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Nou</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați obiectul pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanează&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Calculul și vizualizarea nu sunt disponibile în modul offline. Efectuați scanarea Corvane offline și autentificați-vă în software-ul %1 pentru a vedea rezultatele.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selectați directorul care conține imaginile degetelor</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scanare finalizată. Faceți clic pe &lt;b&gt;Analizează&lt;/b&gt; pentru a trimite.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Așteptați %1 secunde...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați &lt;b&gt;%1&lt;/b&gt; pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanează&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Opriți măsurătoarea?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Schimbați degetul curent și recalculați?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Eliminați imaginea degetului?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibrare finalizată.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Emulatorul camerei nu poate fi calibrat: strălucirea sa nu urmează puterea. O rulare doar verifică imaginile sale față de valorile de calibrare pe care serviciul i le oferă.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Degetele capturate în această măsurătoare nu sunt încă salvate.
Doriți să analizați măsurătoarea înainte de a ieși?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Măsurătoarea nu este încă completă, deci nu poate fi analizată: degetele capturate până acum se pierd la ieșire.
Renunțați la ele și ieșiți din măsurătoare?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Seria încă se înregistrează și nu este încă salvată.
Doriți să o opriți și să salvați ce a înregistrat?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Seria încă preia imagini, iar acestea nu sunt încă salvate.
Doriți să o opriți și să păstrați imaginile preluate până acum?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Degetele capturate în această măsurătoare nu sunt încă salvate.
Doriți să păstrați măsurătoarea pentru o încărcare ulterioară înainte de a ieși?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Măsurătoarea nu este încă completă, iar degetele capturate până acum nu sunt salvate.
Doriți să le păstrați ca măsurătoare offline pentru o încărcare ulterioară?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Seria s-a oprit înainte de a înregistra ceva, așa că nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Seria nu a înregistrat încă nimic, așa că nu există nimic de salvat.
Doriți să o opriți și să ieșiți?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Seria s-a încheiat, așa că eticheta nu a fost adăugată.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analizează (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Imagini realizate: %1 din cele %n necesare analizei.</numerusform>
            <numerusform>Imagini realizate: %1 din cele %n necesare analizei.</numerusform>
            <numerusform>Imagini realizate: %1 din cele %n necesare analizei.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Măsurătoare nouă</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Mod offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduceți numele persoanei sau al mediului:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduceți numele, data nașterii și sexul unui utilizator existent exact așa cum apar în contul dvs. Dacă pentru un utilizator nou se completează câmpurile „Lucrează offline”, la următoarea autentificare se va crea automat un profil nou.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Începeți să tastați...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Alegeți tipul de scanare:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scanare cu un deget</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importă vechi</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Scanarea a fost salvată. Pentru a vedea rezultatele, autentificați-vă în software și faceți clic pe &lt;b&gt;Încarcă&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Opriți măsurătoarea.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvează toate imaginile</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imaginea %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>deget</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un director pentru salvarea imaginilor</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistici)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 există deja. Înlocuiți?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Foarte ridicat</translation>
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
        <translation>Yin al Inimii</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin al Plămânilor</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin al Ficatului</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin al Splinei</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin al Rinichilor</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin al Pericardului</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang al Intestinului subțire</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang al Intestinului gros</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang al Vezicii biliare</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang al Stomacului</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang al Celor trei focare</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang al Vezicii urinare</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistem cardiovascular</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Inimă (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rinichi</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rinichi (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Ficat (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Plămâni</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Plămâni (W)</translation>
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
        <translation>Sistem urinar</translation>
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
        <translation>Element: Foc&lt;br /&gt;Control:&lt;br /&gt;- Sistemul cardiovascular&lt;br /&gt;- Cortexul cerebral&lt;br /&gt;- Hipotalamusul și hipofiza&lt;br /&gt;- Organele vegetative&lt;br /&gt;- Transpirația, perceperea mirosurilor&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;Guvernează circulația sângelui, vasele și mintea. Dezechilibrele se manifestă prin palpitații, somn agitat, anxietate și excitabilitate. În echilibru, aduce bucurie, gândire limpede și calm.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Sistemul respirator&lt;br /&gt;- Pielea și părul corpului&lt;br /&gt;- Nasul și gâtul&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Dezechilibre fizice: tuse, dificultăți de respirație, răceli frecvente, piele uscată. Dezechilibre emoționale: tristețe, durere sufletească, retragere. În echilibru: respirație profundă, deschidere și capacitatea de a lăsa să plece.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Element: Lemn&lt;br /&gt;Control:&lt;br /&gt;- Ficatul și producția de bilă&lt;br /&gt;- Mușchii și tendoanele&lt;br /&gt;- Ochii și vederea&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Dezechilibre fizice: tensiune musculară, dureri de cap, probleme de digestie și de vedere. Dezechilibre emoționale: furie, iritabilitate, frustrare. În echilibru: flexibilitate, planificare și hotărâre.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Element: Pământ&lt;br /&gt;Control:&lt;br /&gt;- Splina și pancreasul&lt;br /&gt;- Digestia și asimilarea&lt;br /&gt;- Țesutul conjunctiv&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Dezechilibre fizice: digestie slabă, oboseală, senzație de greutate, umflături. Dezechilibre emoționale: îngrijorare, gânduri excesive. În echilibru: stabilitate, concentrare și grijă.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Element: Apă&lt;br /&gt;Control:&lt;br /&gt;- Rinichii și sistemul urinar&lt;br /&gt;- Oasele, dinții și auzul&lt;br /&gt;- Sistemul reproducător&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Dezechilibre fizice: dureri lombare, extremități reci, oboseală, probleme de auz. Dezechilibre emoționale: frică, nesiguranță. În echilibru: rezistență, voință și vitalitate.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Element: Foc&lt;br /&gt;Control:&lt;br /&gt;- Protecția inimii&lt;br /&gt;- Circulația și funcția sexuală&lt;br /&gt;- Relațiile emoționale&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Dezechilibre fizice: senzație de apăsare în piept, tulburări circulatorii. Dezechilibre emoționale: vulnerabilitate, dificultăți în relații. În echilibru: căldură, deschidere și încredere.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Element: Foc&lt;br /&gt;Control:&lt;br /&gt;- Intestinul subțire&lt;br /&gt;- Separarea purului de impur&lt;br /&gt;- Umerii și gâtul&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Dezechilibre fizice: balonare, absorbție slabă, dureri de umeri și de gât. Dezechilibre emoționale: confuzie, nehotărâre. În echilibru: judecată limpede și discernământ.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Intestinul gros&lt;br /&gt;- Eliminarea&lt;br /&gt;- Pielea, nasul și dinții&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Dezechilibre fizice: constipație sau diaree, probleme ale pielii, probleme ale sinusurilor. Dezechilibre emoționale: agățare de trecut, încăpățânare. În echilibru: eliberare și înnoire.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Element: Lemn&lt;br /&gt;Control:&lt;br /&gt;- Vezica biliară și bila&lt;br /&gt;- Părțile laterale ale corpului și articulațiile&lt;br /&gt;- Somnul&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Dezechilibre fizice: digestia grăsimilor, dureri de cap la tâmple, articulații rigide. Dezechilibre emoționale: nehotărâre, resentiment. În echilibru: curaj și judecată sănătoasă.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Element: Pământ&lt;br /&gt;Control:&lt;br /&gt;- Stomacul&lt;br /&gt;- Apetitul și digestia&lt;br /&gt;- Partea din față a corpului&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Dezechilibre fizice: arsuri gastrice, greață, tulburări ale apetitului. Dezechilibre emoționale: anxietate, nemulțumire. În echilibru: stabilitate interioară și mulțumire.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Element: Foc&lt;br /&gt;Control:&lt;br /&gt;- Temperatura corpului&lt;br /&gt;- Metabolismul apei&lt;br /&gt;- Echilibrul endocrin&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Dezechilibre fizice: frisoane sau căldură, umflături, tulburări hormonale. Dezechilibre emoționale: copleșire, lipsă de armonie. În echilibru: adaptabilitate și armonie interioară.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Element: Apă&lt;br /&gt;Control:&lt;br /&gt;- Vezica urinară&lt;br /&gt;- Spatele și coloana vertebrală&lt;br /&gt;- Sistemul nervos autonom&lt;br /&gt;- Max – 15-17 h&lt;!-- sep --&gt;Dezechilibre fizice: dureri de spate, urinare frecventă, tensiune de-a lungul coloanei. Dezechilibre emoționale: neliniște, gelozie. În echilibru: perseverență și calm.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Dimensiunea paginii</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numere de pagină</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Afișează numerele de pagină</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Poziție verticală</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Poziție orizontală</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Antet și subsol</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Antet</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 țoli)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 țoli</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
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
        <translation>Degete</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza scanării energetice</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza scanării energetice)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Bifați cel puțin o opțiune</translation>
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
        <translation>Doshe</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Nu se poate deschide imaginea %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Imaginea declară %1 x %2 pixeli, mai mult decât cei %3 milioane de pixeli pe care îi poate avea o imagine.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Imaginea este deteriorată sau trunchiată.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Numele fișierului&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creată&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificată&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informații despre utilizator&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nume&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sex&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data nașterii&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adaugă o notă&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Distribuția energiei</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Centre energetice</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Listă goală</translation>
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
        <translation>Spațiu liber pe disc insuficient</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesită spațiu liber suplimentar. Eliberați spațiu pe disc ștergând fișierele vechi sau inutile.

Spațiu liber %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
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
        <translation>Octeți</translation>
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
        <translation>Eroare</translation>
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
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Nu salva</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignoră</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Valori implicite</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimă</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selectează...</translation>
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
        <translation>Mai multe...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispozitiv conectat</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispozitiv deconectat</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Conectare la gazdă</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexiunea la distanță a fost stabilită</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexiunea la distanță a fost închisă</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Eroare de conexiune: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Se setează parametrii de procesare a imaginii...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Citire octeți... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Scriere octeți... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Serviciul de retransmisie de la %1 nu a putut fi contactat (%2). Verificați conexiunea la internet și ca niciun firewall sau proxy să nu blocheze %3; vor urma noi încercări.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>conexiunea s-a închis</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Documentul PDF nu poate fi creat.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Imaginile paginilor nu pot fi create.</translation>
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
        <translation>Lățimea imaginii</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Înălțimea imaginii</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Păstrează proporțiile</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Redimensionează imaginea</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nu se poate scrie %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Fișierul CSV nu a putut fi scris.</translation>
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
        <translation>La fiecare secundă</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>La fiecare %1 secunde</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Măsurătoarea nu poate fi creată pe server; contactați administratorul.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Serverul a refuzat crearea măsurătorii (eroarea %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Eroare de conectare la server.
Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Serverul nu a acceptat imaginea degetului (eroarea %1). Scanați din nou degetul.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Imaginea degetului nu poate fi stocată în folderul cache.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Jurnalul seriei %1 nu poate fi creat.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Înregistrarea video s-a oprit: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamic</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Înregistrarea video nu poate fi pornită: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Videoclipul nu poate fi finalizat: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Măsurătoarea nu poate fi scrisă în %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Imaginea degetului %1 nu poate fi scrisă: %2. Degetul nu a fost preluat; scanați-l din nou când există spațiu pe disc.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Jurnalul seriei %1 nu poate fi scris: %2. Seria nu a pornit.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Jurnalul seriei %1 nu poate fi scris: %2. Seria a fost oprită; rândurile înregistrate anterior sunt păstrate.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Măsurătoarea nu poate fi scrisă în %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Seria nu a fost încărcată: %1 Este păstrată la măsurătorile offline pentru o încărcare ulterioară.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Imaginea de la cameră nu a putut fi analizată, așa că nu s-a capturat nimic. Verificați conexiunea camerei și scanați din nou.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Jurnalul măsurătorii %1 nu poate fi scris. Măsurătoarea nu a pornit.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Dosarul %1 nu conține imagini pe care această sesiune să le poată importa.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Nici jurnalul măsurătorii nu a putut fi corectat: după o oprire neașteptată, măsurătoarea oferită poate diferi de aceasta.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Jurnalul măsurătorii %1 nu poate fi scris. Degetul nu a fost preluat; scanați-l din nou când există spațiu pe disc.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Nici jurnalul măsurătorii %1 nu a putut fi corectat, așa că nu se mai scrie nimic în el și niciun deget nu este preluat până când nu poate fi scris din nou. Salvați măsurătoarea pentru a păstra degetele preluate.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Selectează dispozitivul</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selectați din listă:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipul dispozitivului</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Numele dispozitivului</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispozitiv selectat:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Dispozitivul nu este conectat momentan.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selectați un dispozitiv potrivit</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Se deschide primul dispozitiv găsit de această conexiune.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Orice dispozitiv</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Folder nou</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduceți numele folderului</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selectați un director valid</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimă</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Fișierul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Sesiunea nu a putut fi salvată; fereastra rămâne deschisă.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Decupați selecția?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Serverul a refuzat măsurătoarea (cod %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Răspunsul serverului nu a putut fi citit.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Login sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Luminoasă</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Întunecată</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Pictograme mari în bara de instrumente</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centre nervoase</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vizualizare color</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vizualizare simplă</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafice liniare</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Culori</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametrii graficelor</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Gradație</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precizie</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afișează secundele</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afișează punctele</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Culoarea etichetelor</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Culoarea selecției</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partajează imaginea</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Eroare la partajare.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Mesaj trimis.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Introduceți adresa de e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Introduceți adresa de e-mail a destinatarului.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresă de e-mail nevalidă.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>sesiunea nu poate fi afișată</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Aliniere la centru</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Selectează fontul</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Interval de date:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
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
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclul fizic</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclul emoțional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclul intelectual</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Această persoană are și sesiuni în afara acestui interval: prima pe %1, ultima pe %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Afișează tot</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Sesiuni înainte de acest interval: %n, pe %1.</numerusform>
            <numerusform>Sesiuni înainte de acest interval: %n, pe %1.</numerusform>
            <numerusform>Sesiuni înainte de acest interval: %n, pe %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Sesiuni înainte de acest interval: %n, de la %1 până la %2.</numerusform>
            <numerusform>Sesiuni înainte de acest interval: %n, de la %1 până la %2.</numerusform>
            <numerusform>Sesiuni înainte de acest interval: %n, de la %1 până la %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Sesiuni după acest interval: %n, pe %1.</numerusform>
            <numerusform>Sesiuni după acest interval: %n, pe %1.</numerusform>
            <numerusform>Sesiuni după acest interval: %n, pe %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Sesiuni după acest interval: %n, de la %1 până la %2.</numerusform>
            <numerusform>Sesiuni după acest interval: %n, de la %1 până la %2.</numerusform>
            <numerusform>Sesiuni după acest interval: %n, de la %1 până la %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Reglează dispozitivul</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Eroare la încărcarea fișierului %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Neîncărcat</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Încărcat</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Se încarcă...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Măsurători offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Datele măsurătorii au fost greșite și nu pot fi calculate.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ștergeți măsurătoarea?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Eroare la salvarea fișierului %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Imaginea degetului %1 nu poate fi scrisă. Măsurătoarea rămâne neschimbată.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Nicio măsurătoare nu aștepta să fie încărcată.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 din %2 măsurători încărcate.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dinamic</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Mod tensiune</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportă cadrele</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Așteptați până la finalizarea exportului cadrelor</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Număr total de fișiere: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spațiu liber: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selectați un director pentru salvarea videoclipului</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Eroare la exportarea cadrelor pentru fișierul „%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Ștergeți fișierul?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Cadrele au fost salvate în dosarul %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Selectați un director pentru salvarea cadrelor</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Fișiere %1 (*.gmd);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nu se poate scrie %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vizualizează degetul</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimă</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă de energie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afișează sectoarele</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Poziția histogramei&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negru</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Amplificare</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energie de descărcare</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Unghi (grade)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanță</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>deget</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Toate sectoarele</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contur interior</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contur exterior</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Lățimea strălucirii</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salvează imaginea degetului</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Nu se poate scrie %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Fișierul CSV nu a putut fi scris.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Arie&lt;/b&gt; - cantitatea de cuante de lumină generate de subiect, în unități de calculator (pixeli).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Arie (C)&lt;/b&gt; - raportul dintre aria strălucirii ORA-gramei și aria strălucirii cilindrului de calibrare (pentru sector sau imaginea întreagă).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Arie normalizată &lt;/b&gt;- raportul dintre aria ORA-gramei și aria ovalului interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitate&lt;/b&gt; - energia medie a emisiei de lumină, în unități de calculator.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Zgomot interior&lt;/b&gt; - cantitatea de lumină din conturul interior al ORA-gramei – caracteristică a activității organismului.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; - energia luminii în 10&lt;sup&gt;-2&lt;/sup&gt; Jouli.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; - energia corectată în funcție de dimensiunea unghiulară a sectoarelor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (coeficient de entropie)&lt;/b&gt; - raportul dintre conturul exterior și conturul interior al ORA-gramei.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC (coeficient de formă)&lt;/b&gt; - se calculează după formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, unde L este lungimea conturului exterior al ORA-gramei, iar S este aria ORA-gramei.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normele parametrilor calculați pentru sector sau imaginea întreagă.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Crescut</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Vizualizează jurnalele</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Caută înainte</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Caută înapoi</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cuvinte întregi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Șterge tot</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivel de negru [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Amplificare [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energie de descărcare [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frecvență, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivel de putere [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Adaugă persoană</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adaugă o notă</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editează persoana</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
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
        <translation>Jouli</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Niciun browser web nu a putut deschide pagina. Deschideți manual această adresă:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Data nașterii %1 este după ziua de azi.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Niciun player video nu a putut deschide videoclipul. Deschideți singur acest fișier:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Editează eticheta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificați dacă ambele degete sunt poziționate corect - dimensiunile imaginilor diferă prea mult.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verificați dacă %1 și %2 sunt apăsate cu aceeași forță și în poziția corectă - dimensiunile imaginilor diferă prea mult.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verificați presiunea și poziționarea corectă pe electrod a degetelor din %1. Dimensiunea elipsei înscrise a degetului mare nu trebuie să fie mai mică decât a celorlalte degete.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verificați presiunea și poziționarea corectă pe electrod a degetelor arătător, mijlociu și inelar din %1. Dimensiunile elipsei înscrise trebuie să fie aproape egale.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verificați presiunea și poziționarea corectă pe electrod a degetelor din %1. Dimensiunea elipsei înscrise a degetului mic nu trebuie să fie mai mare decât a celorlalte degete.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Verificați poziția verticală a liniei albastre a degetului (degetelor) din %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>stânga și dreapta</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
</context>
</TS>
