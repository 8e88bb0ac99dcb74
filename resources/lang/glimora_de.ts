<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Markierung eingeben</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> Stunde</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> Minute</translation>
    </message>
    <message>
        <source> second</source>
        <translation> Sekunde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Markierung bearbeiten</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Organbalance</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Organungleichgewicht, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Balance links</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Balance rechts</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Anzahl Organe im Ungleichgewicht links</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Anzahl Organe im Ungleichgewicht rechts</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Stärke der Organe im Ungleichgewicht</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energiedominanz links</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energiedominanz rechts</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Anzahl der Organe im Ungleichgewicht, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Gemittelte Ungleichgewichtsenergie,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Starke Dominanz der linken Hand</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Mittlere Dominanz der linken Hand</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Mittlere Dominanz der rechten Hand</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Starke Dominanz der rechten Hand</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>der geschriebene Text ist unvollständig; der Datenträger ist möglicherweise voll</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Debug-Informationen anzeigen</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Zu öffnendes Messungsdokument</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>In den Datenordner %1 kann nicht geschrieben werden. Einstellungen, Protokoll, Caches und die gespeicherte Anmeldung werden nicht gespeichert; das Programm läuft ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Ihre Änderungen gelten bis zum Programmende. Sie werden mit der nächsten Änderung oder beim Schließen des Programms gespeichert, sobald die Datei geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Details der Energieansicht</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Bewegen Sie den Mauszeiger über ein Bild der Energieansicht, um ein Organ oder System auszuwählen.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ausgeglichene Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Bewegen Sie den Mauszeiger über ein Chakra, um die Beschreibung zu sehen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Vorher - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Nachher - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiefeld speichern</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(Energiefeld)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(Chakren)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Chakren vergleichen</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Felder vergleichen</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alle Systeme</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Anzeigen von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Skripteditor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Parameter suchen...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Alle ausführen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripte (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Funktion einfügen</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Das Messungsdokument %1 konnte nicht gelesen werden und wird ausgelassen.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Die Ausgabe wurde nach %1 Zeilen abgeschnitten.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Das Dokument wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Skript speichern</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>„%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>In die Datei „%1“ konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Skript angehalten: Es lief länger als %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Skript angehalten.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nicht abgefangene Ausnahme in Zeile %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ergebnisse für %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fehler bei der Berechnung der Daten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Die Kamera hat nicht rechtzeitig geantwortet. Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Falsche Position des Titanzylinders.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Das Gerät kann nicht kalibriert werden.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte prüfen Sie den Anschluss des Kalibrierkabels und versuchen Sie es erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler vor Ort.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Die Kalibrierungsmessung %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipsenposition</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sektoren anzeigen</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ellipsenposition zurücksetzen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inneres Rauschen, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Radius des Analysebereichs</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild abrufen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Keine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Personenkarten</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Personenkarte hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Nach Markierung filtern</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Messung einfügen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Keine Markierung</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leere Markierung</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Markierungen bearbeiten...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Benutzer &lt;b&gt;%1&lt;/b&gt; löschen?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Nummer des Chakras</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Name des Chakras</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Name des Zentrums</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projektion auf die körperliche Ebene</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Schlüsselwörter</translation>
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
        <translation>Zugeordneter Sinn</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologische Aspekte</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Körperliche Aspekte</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funktionelle Äußerungen</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Wirkung der Arbeit mit dem Chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternative Farbe</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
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
        <translation>rot</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Ende der Wirbelsäule zwischen Anus und Genitalien, Dammbereich</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>Lebenskraft, Stärke, Ausdauer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>Energie der Erde</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>Geruchssinn</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>Sicherheit, Umsicht, Geduld</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>Nebennieren, Skelett, Wirbelsäule</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>Bewegungsfunktionen, Ausdauer</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>Stärkung des Immunsystems</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>Fortpflanzungsorgane, Beckenbereich</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm unterhalb des Nabels, auf Höhe des Schambeins</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>Anziehungskraft, materielle Kreativität</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>Lebensenergie</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>Geschmack</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>Leidenschaft, Selbstwertgefühl, Angst</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>Verdauungsapparat, Darm</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>sexuelle Kraft, Zerstörungswille</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>spirituelles Wachstum</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>Nebennieren, Knochen, Zähne, Nägel</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm oberhalb des Nabels, Solarplexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>Wille, Beharrlichkeit, Kraft, Entschlossenheit</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>Moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>Sehen</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>Selbstausdruck, Selbstbehauptung</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>Magen, Bauchspeicheldrüse, exkretorische Drüsen</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>Bewegungskoordination</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>Stärkung der Lebenskraft</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>Bauchspeicheldrüse, Leber, Verdauungssystem</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>Mitte des Brustkorbs</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>Liebe, Güte, Mitgefühl, Harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>Tastorgane</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>Pflichtgefühl, Verantwortung, Empathie</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>Herz-Kreislauf-System, Blutkreislauf</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>Liebe zu sich selbst und zu anderen</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>Kontrolle von Gefühlen und Emotionen</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>Halsansatz, Thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>Kreativität, Harmonie, Gelassenheit, Selbstverwirklichung</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Äther</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>Kreativität</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>Gehör</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>Emotion, Inspiration, Schöpfung</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>Rückenmark, Hals, Nacken</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>Atmung, Seufzen und Lautäußerung</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>Ruhe, Reinheit, Klarheit</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>Schilddrüse, Nacken, Hals, Stimme</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>Zentrum des Gehirns, Epiphyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>Weisheit, Wille</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>Verstand, Intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>Vernunft, Wille, Intellekt, Logik</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>Gehirn, Hypophyse, Hypothalamus</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>Fähigkeit, Visionen zu erschaffen</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>Verständnis für das Wesen der Dinge</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>Hypophyse und Zirbeldrüse</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>Scheitel, Kopfoberseite</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmische Wahrnehmung, Überbewusstsein, Einheit</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>Wille, Bewusstsein, Kreativität</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektiver Geist</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>Spiritualität, Weisheit, Erleuchtung</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>Gehirn, Zirbeldrüse, Haut</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>höheres abstraktes und philosophisches Denken</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>Erwerb von Fähigkeiten zum Überbewusstsein</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>Hypothalamus, Großhirn, rechte Gehirnhälfte</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Nervenzentrum %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Zentren des autonomen Nervensystems (ANS-Zentren)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Fortpflanzungsorgane, Beckenbereich, Beine, Dickdarm, Nieren, Blase.&lt;br&gt;&lt;b&gt;Psychologische Aspekte:&lt;/b&gt; Sicherheit, Überleben, Stabilität, Geduld, materielle Bedürfnisse.&lt;br&gt;2. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Nebennieren, Knochen, Zähne, Nägel, Dünndarm, unterer Rücken.&lt;br&gt;&lt;b&gt;Psychologische Aspekte:&lt;/b&gt; Leidenschaft, Selbstwertgefühl, Angst, Sexualität, Beziehungen zu anderen.&lt;br&gt;3. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Bauchspeicheldrüse, Leber, Verdauungssystem, Magen, Gallenblase, Milz.&lt;br&gt;&lt;b&gt;Psychologische Aspekte:&lt;/b&gt; Selbstausdruck, Selbstbehauptung, Wille, persönliche Kraft.&lt;br&gt;4. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Herz-Kreislauf-System, Blutkreislauf, Lunge, Thymus, Arme.&lt;br&gt;&lt;b&gt;Körperliche Aspekte:&lt;/b&gt; Herzrhythmus, Blutdruck, Atmung.&lt;br&gt;5. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Schilddrüse, Nacken, Hals, Stimme, obere Atemwege.&lt;br&gt;&lt;b&gt;Psychologische Aspekte:&lt;/b&gt; Emotion, Inspiration, Schöpfung, Kommunikation.&lt;br&gt;6. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Hypophyse und Zirbeldrüse, Augen, Ohren, Nase.&lt;br&gt;&lt;b&gt;Psychologische Aspekte:&lt;/b&gt; Vernunft, Wille, Intellekt, Logik, Intuition.&lt;br&gt;7. &lt;b&gt;Gesteuerte Organe und Systeme:&lt;/b&gt; Hypothalamus, Großhirn, rechte Gehirnhälfte, Zentralnervensystem.&lt;br&gt;&lt;b&gt;Psychologische Aspekte:&lt;/b&gt; Spiritualität, Weisheit, Ganzheit der Persönlichkeit.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Psychosomatischer Ansatz. Zusammenhang zwischen dem energetischen Zustand der Organe und dem psychischen Zustand.&lt;br&gt;Die Größe eines Zentrums im Diagramm zeigt seine Energie; die Balance zwischen seinem linken und rechten Teil zeigt, wie gleichmäßig diese Energie verbraucht wird.&lt;br&gt;Die Korridore des Diagramms: grau oder grün – Norm; gelb – mittlere Abweichung; rot – starke Abweichung.&lt;br&gt;Die linke Seite spiegelt das soziale Leben wider (Extraversion), die rechte Seite das Privatleben (Introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 – Rot&lt;/font&gt;&lt;br&gt;Extreme Introversion: Angst vor der Zukunft, Unsicherheit.&lt;br&gt;Extreme Extraversion: Gier, Streben nach materieller Sicherheit.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 – Orange&lt;/font&gt;&lt;br&gt;Extreme Introversion: Schuldgefühle, geringes Selbstwertgefühl.&lt;br&gt;Extreme Extraversion: Abhängigkeit von Vergnügen und von der Anerkennung anderer.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 – Gelb&lt;/font&gt;&lt;br&gt;Extreme Introversion: Selbstzweifel, Willensschwäche.&lt;br&gt;Extreme Extraversion: Streben nach Macht und Kontrolle.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 – Grün&lt;/font&gt;&lt;br&gt;Extreme Introversion: Einsamkeit, verschlossene Gefühle.&lt;br&gt;Extreme Extraversion: Selbstaufopferung, Abhängigkeit von Beziehungen.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 – Hellblau&lt;/font&gt;&lt;br&gt;Extreme Introversion: Schwierigkeiten, sich auszudrücken.&lt;br&gt;Extreme Extraversion: Geschwätzigkeit, Aufdrängen der eigenen Meinung.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 – Blau&lt;/font&gt;&lt;br&gt;Extreme Introversion: Rückzug in die eigenen Ideen.&lt;br&gt;Extreme Extraversion: übertriebene Rationalität, Misstrauen gegenüber der Intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 – Magenta&lt;/font&gt;&lt;br&gt;Extreme Introversion: Abgehobenheit von der Welt.&lt;br&gt;Extreme Extraversion: Fanatismus, Verlust des Realitätsbezugs.</translation>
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
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Mittlere Energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Nervenzentrum-Info</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Chakra-Info</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Zu anderen</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Soziales Leben</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertiert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Zu sich selbst</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Innere Emotionen</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertiert</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Kein Energiefeld</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Messungstyp</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Sehr niedrig&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Niedrig&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Hoch&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Sehr hoch&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische Merkmale</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamik</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Aus dem Vergleich entfernen?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Wird geladen... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergleich %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Energiereserve</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Vergleich %1 – Kurven</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Vergleich %1 – Diagramme</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Vergleich %1 – Wolke</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energiefeld vergleichen</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Vergleichsdiagramm</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Felder vergleichen</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Vergleich %1 – Statistik</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Parameter vergleichen</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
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
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie links</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie vorne</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie rechts</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Ausrichtung der Chakren</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Ausrichtung der Nervenzentren</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Vergleichsbericht</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 wird nicht verglichen: Sein Dokument wurde nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 wird nicht verglichen: Sein Dokument kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 wird nicht verglichen: Es enthält keine Messreihe.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 wird nicht verglichen: Es wurde offline gemessen und nicht analysiert.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 wird nicht verglichen: Es hat keine Analyseergebnisse.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 wird verglichen ohne: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 enthält keine Bilder.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Um Messungen zu vergleichen, wählen Sie in einer Messungsliste zwei oder mehr Messungen desselben Typs und klicken Sie dort auf „Vergleichen“. Sie werden hier nach Typ aufgeführt.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Fügen Sie mindestens eine weitere Messung dieses Typs hinzu, um sie damit zu vergleichen.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 ist kein Messungsdokument: der Knoten „%2“ fehlt.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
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
        <translation>Balance</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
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
        <translation>Energie R</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formfaktor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formfaktor R</translation>
    </message>
    <message>
        <source>F</source>
        <translation>W</translation>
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
        <translation>Der Datenordner %1 wird von dem Programm verwendet, das als Prozess %2 läuft. Dieser Start wurde an es übergeben.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Der Datenordner %1 wird von dem Programm verwendet, das als Prozess %2 auf %3 läuft. Nur ein Programm kann mit einem Datenordner arbeiten: Schließen Sie zuerst das andere.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumsfilter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ungefiltertes Bild</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Bildmitte anzeigen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Gefiltertes Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Verbindung wird hergestellt... Bitte warten.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Rauschfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild abrufen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Scanserie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Keine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Geräteinformationen werden geladen...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Inbetriebnahmedatum</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum der letzten Aufnahme</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum der letzten Kalibrierung</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Gesamtzahl der Scans</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Gesamtzahl der Aufnahmen</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Lüfter an</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Lüfter-Nachlaufzeit</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungsstufe</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorlauf</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Beschnitt links</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Die Kamera hat die neuen Parameter nicht bestätigt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Eine Voreinstellung mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Voreinstellung löschen?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Herz (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Niere</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Niere (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Leber (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel anzeigen</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>Das Bild ist kein PNG-Bild.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Das Bild gibt eine Größe von %1 x %2 Pixeln an, mehr als ein Kamerabild haben kann.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Das Bild ist beschädigt: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Verbunden mit den Elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Steuert</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbunden mit folgenden Organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Merkmale eines Ungleichgewichts können sein</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Zum Ausgleich empfiehlt Ayurveda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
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
        <translation>Luft und Äther (Raum)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>Bewegung, einschließlich Atmung, Kreislauf und Nervenimpulse</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>Dickdarm, Gehirn, Oberschenkel, Knochen, Niere, Harnblase, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>Angst, Schlaflosigkeit, trockene Haut und Verdauungsprobleme</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>warme und nährende Speisen, Routine sowie Übungen, die Erdung und Entspannung fördern</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>Feuer und Wasser</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>Verdauung, Stoffwechsel und Energieerzeugung</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>Dünndarm, Leber, Milz, Gallenblase, Niere, Herz, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>Reizbarkeit, Entzündungen, Übersäuerung und Hautprobleme</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>kühlende und beruhigende Speisen, Achtsamkeit sowie Aktivitäten, die einen ruhigen und gelassenen Zustand fördern</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>Erde und Wasser</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>Struktur und Schmierung im Körper</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>Magen, Lunge, Perikard, Dreifacher Erwärmer, Harnblase, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>Trägheit, Gewichtszunahme, Verschleimung und Atemwegsprobleme</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>warme und leichte Speisen, regelmäßige Bewegung sowie Aktivitäten, die anregen und wärmen</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ayurveda, ein altes Medizinsystem aus Indien, kennt drei grundlegende Energien oder Doshas: Vata, Pitta und Kapha. Jedes Dosha ist eine Verbindung von zwei der fünf Elemente und steuert eigene Funktionen von Körper und Geist. Jeder Mensch wird mit einem einzigartigen Verhältnis der drei Doshas geboren, der Konstitution namens Prakriti. Entfernen sich die Doshas von diesem natürlichen Gleichgewicht, so gilt das Ungleichgewicht als Ursache gesundheitlicher Probleme.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Dosha-Info</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Der Dienst hat keine gültigen Daten gesendet.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Dokument bearbeiten</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Das Dokument kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Das PDF-Dokument kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Der Bericht wurde bearbeitet.
Möchten Sie ihn vor dem Schließen als PDF speichern?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Fingerbild bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellipse bearbeiten</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellipse zurücksetzen</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Das Bild wurde bearbeitet.
Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline-Messung bearbeiten</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Das Fingerbild %1 kann nicht geschrieben werden. Das Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Die bearbeiteten Fingerbilder sind noch nicht gespeichert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Die Messungsdatei %1 kann nicht geschrieben werden: %2
Die bearbeiteten Bilder bleiben erhalten: Speichern Sie sie erneut oder schließen Sie ohne zu speichern.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Stil anwenden</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse des Energiescans</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimales Flächendiagramm anzeigen</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Für individuelle Musik benötigen Sie Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ausgeglichene Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimales Energiediagramm anzeigen</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Flächendiagramm anzeigen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Organenergie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Energieniveaus</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Links-Rechts-Balance (sympathisch – parasympathisch)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Organenergie</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Bewegen Sie den Mauszeiger darüber, um die Beschreibung zu sehen</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Für individuelle Musik benötigen Sie Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Wie ist das zu deuten?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiefeld speichern</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(Energiefeld)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(Flächendiagramm)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(Energiediagramm)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(Balance %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(Biorhythmen)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(Organenergie)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(Yin Yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(Organbalance)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Diese Bilder konnten nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Musik speichern</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(Musik)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Musik auf Grundlage der Ausrichtung dieses Zentrums erstellen</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Musik auf Grundlage der Ausrichtung dieses Chakras erstellen</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Die Musik konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Schlussfolgerungen)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(Produkte)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Hier sehen Sie die tatsächliche Verteilung der Sektoren für jeden Finger: Klicken Sie auf einen Finger, und ein Fenster öffnet sich.&lt;br&gt;&lt;br&gt;Klicken Sie auf die Palettenschaltfläche (oben links im Fenster), um das Rohbild in Graustufen zu sehen.&lt;br&gt;Dieser Modus verwendet 256 Abstufungen und ist daher für die visuelle Analyse viel aussagekräftiger als der Farbmodus mit nur 10 Abstufungen.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Diese Registerkarte dient der visuellen Beurteilung des Leuchtens, um auffällige Emissionen zu finden.&lt;br&gt;&lt;br&gt;Das Licht um das Körpermodell ist keine Fotografie: Es ist eine Projektion der Sektoren aller zehn Fingerbilder auf die Körperzonen, für die die Sektoren stehen, dargestellt in künstlichen Farben. Die linke und die rechte Ansicht zeigen die beiden Seiten, die mittlere Ansicht die Vorderseite.&lt;br&gt;&lt;br&gt;Suchen Sie nach Stellen, an denen das Leuchten viel schmaler oder viel breiter ist als um den übrigen Körper, nach Lücken im Umriss und nach einzelnen hellen Flecken. Bewegen Sie den Mauszeiger über einen Teil des Leuchtens, um zu sehen, von welchem Fingersektor er stammt; klicken Sie darauf, um diesen Finger zu öffnen.&lt;br&gt;&lt;br&gt;Die Zahl im Titel ist die Energie der Vorderansicht in 10&lt;sup&gt;-2&lt;/sup&gt; Joule. Die Graustufen-Rohbilder der Finger finden Sie auf der Registerkarte „Finger“.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Das Programm „Yin-Yang-Balance“ betrachtet 12 Energiemeridiane auf Grundlage der Traditionellen Chinesischen Medizin (TCM).&lt;br&gt;&lt;br&gt;Jeder Meridian wird aus Sektoren der Fingerbilder gespeist: Die Sektoren der linken Hand ergeben die linke Seite des Meridians, die der rechten Hand seine rechte Seite. Wählen Sie einen Meridian in der Liste, um seinen Verlauf am Körper, seine Fingersektoren und seine Beschreibung zu sehen.&lt;br&gt;&lt;br&gt;Für jeden Meridian werden zwei Werte angegeben, in Klammern nach seinem Namen und als die beiden Quadrate davor: die Energie (linkes Quadrat), die mittlere Energie seiner Sektoren in 10&lt;sup&gt;-2&lt;/sup&gt; Joule, und die Balance (rechtes Quadrat), die angibt, wie nahe die Energien seiner linken und rechten Seite beieinander liegen; 100 % bedeutet gleich.&lt;br&gt;&lt;br&gt;Ein Meridian mit Sektoren nur an einer Hand hat keine zweite Seite zum Vergleich; er zeigt daher keine Balance, und sein rechtes Quadrat bleibt leer.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Auf dieser Registerkarte sehen Sie die Gesamtparameter des ganzen Scans. Sie stehen für Vollscans und Stress-Scans zur Verfügung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – die Anspannung des Nervensystems: „Ruhig“ 0,0 bis 2,0, „Optimal“ 2,0 bis 3,0, „Erhöht“ 3,0 bis 4,0, „Hoch“ 4,0 bis 6,0, „Sehr hoch“ 6,0 bis 8,0, „Übermäßig“ 8,0 bis 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energie&lt;/b&gt; – die Energiereserve des ganzen Körpers: „Niedrig“ unter 20, „Vermindert“ 20 bis 40, „Optimal“ 40 bis 60, „Erhöht“ 60 bis 80, „Hoch“ über 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organbalance&lt;/b&gt; – wie gleichmäßig die Energie der paarigen Organe zwischen linker und rechter Seite verteilt ist: „Sehr niedrig“ unter 40 %, „Niedrig“ 40 % bis 70 %, „Optimal“ 70 % bis 100 %.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organungleichgewicht, %&lt;/b&gt; – welche Seite überwiegt und wie stark; negative Werte bedeuten die linke Hand, positive die rechte Hand: „Optimal“ -5 bis 5, „Mittel“ 5 bis 10, „Hoch“ 10 bis 15 in beide Richtungen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Anzahl der Organe im Ungleichgewicht&lt;/b&gt; – wie viele Organe links (linker Balken) und rechts (rechter Balken) mehr Energie haben: „Optimal“ bis 5, „Mittel“ 5 bis 10, „Hoch“ über 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Gemittelte Ungleichgewichtsenergie&lt;/b&gt; – wie groß der Unterschied zwischen den Seiten ist, in 10&lt;sup&gt;-2&lt;/sup&gt; Joule: „Optimal“ bis 1,5, „Mittel“ 1,5 bis 2,3, „Hoch“ über 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Der Wert jedes Organs und Systems beruht auf dem Parameter Fläche des Leuchtens: dem Verhältnis zwischen dem Leuchten des Kalibrierzylinders und dem des Fingers.&lt;br&gt;&lt;br&gt;Der linke Kreis zeigt die Sektoren der linken Hand, der rechte Kreis die der rechten Hand. Der grüne Ring ist der optimale Bereich von -1 bis 1; Punkte innerhalb davon sind vermindert (unter -1) oder niedrig (unter -2), Punkte außerhalb davon erhöht (über 1) oder hoch (über 2). „Optimales Flächendiagramm anzeigen“ zeichnet den optimalen Bereich als Referenz ein.&lt;br&gt;&lt;br&gt;Ein Sektor, der sich zwischen linkem und rechtem Diagramm stark unterscheidet, zeigt ein Ungleichgewicht dieses Organs oder Systems: Vergleichen Sie die beiden Seiten Sektor für Sektor. Unterschiede, die in mehreren Scans wiederkehren, sind wichtiger als ein einzelner. Klicken Sie auf einen Sektor, um sein Fingerbild zu öffnen.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Der Wert jedes Organs und Systems beruht auf dem Parameter Energie (Fläche * Intensität * Korrekturkoeffizient).&lt;br&gt;&lt;br&gt;Die Werte sind in 10&lt;sup&gt;-2&lt;/sup&gt; Joule angegeben: bis 2 niedrig, 2 bis 4 vermindert, 4 bis 6 optimal, 6 bis 8 erhöht, über 8 hoch. Die Energiereserve unter dem Diagramm gibt an, wie viel Energie der Körper in Reserve hat.&lt;br&gt;&lt;br&gt;Wie beim Flächendiagramm ist der linke Kreis die linke Hand und der rechte Kreis die rechte Hand; ein Sektor, der sich zwischen beiden stark unterscheidet, zeigt ein Ungleichgewicht dieses Organs oder Systems.&lt;br&gt;&lt;br&gt;„Flächendiagramm anzeigen“ legt die Flächenwerte über die Energiewerte. Sektoren, deren Energie deutlich über dem liegt, was ihre Fläche erwarten lässt, werden gelb markiert, solche deutlich darunter rot, die übrigen grün.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Liste der Organe und Systeme, die an beiden Händen Sektoren haben. Achten Sie auf die hervorgehobenen Säulen sowie auf die höchsten und niedrigsten Säulen, auch wenn sie nicht hervorgehoben sind.&lt;br&gt;Abgeblendete Säulen – Ungleichgewicht unter 20 %, normal.&lt;br&gt;Hervorgehobene Säulen – Ungleichgewicht, deutlicher Energieunterschied (über 20 %) zwischen linker und rechter Hand.&lt;br&gt;Ein vorübergehendes Ungleichgewicht kann bei fast jedem Organ oder System auftreten – es kann eine normale Anpassungsreaktion des Organismus auf innere oder äußere Prozesse und Einflüsse sein.&lt;br&gt;Für die Deutung ist es wichtig, die Ergebnisse mehrerer Scans der Person zu betrachten und die Säulen zu finden, die häufig oder ständig im Ungleichgewicht sind.&lt;br&gt;Ist eine Säule zum Beispiel nur in 1 von 4 Scans hervorgehoben, handelt es sich höchstwahrscheinlich um eine vorübergehende Anpassung. Kein Grund zur Sorge.&lt;br&gt;Ein Ungleichgewicht über 40 % gilt als bedeutsam, auch wenn es nur einmal gemessen wurde. Den tatsächlichen Wert des Ungleichgewichts sehen Sie auf der Registerkarte „Organenergie“.&lt;br&gt;&lt;i&gt;&lt;b&gt;Tipp&lt;/b&gt;: Suchen Sie höchstens 3 Organe mit dem stärksten Ungleichgewicht und konzentrieren Sie sich auf diese.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Vollständige Liste der Organe und Systeme mit den zugehörigen Energie- und Balancewerten.&lt;br&gt;Die Werte sind dieselben wie auf der Registerkarte „Balance“ und in den Diagrammen „Energiereserve“, ergänzt um Mittelwerte für das gesamte System.&lt;br&gt;Hier können Sie nicht nur die Parameter Energie und Balance beurteilen, sondern das Leuchten auch visuell analysieren und sehen, welche Sektoren berücksichtigt werden.&lt;br&gt;Das linke Quadrat steht für den Energiewert, das rechte für den Balancewert. Die tatsächlichen Werte stehen in derselben Reihenfolge in Klammern direkt nach dem Namen des Organs oder Systems.&lt;br&gt;Im Verdauungssystem haben die meisten Organe nur an einer Hand Sektoren – daher haben sie keinen Balanceparameter (er kann nicht berechnet werden). Für diese Organe sehen Sie nur den Energieparameter.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Dieses Diagramm hängt vom Geburtsdatum ab, da alle 3 Biorhythmen – körperlich, emotional und intellektuell – ab diesem Datum berechnet werden. Ist der Personenkarte kein Geburtsdatum zugeordnet, erscheint die Registerkarte „Biorhythmen“ nicht in den Scanergebnissen.&lt;br&gt;&lt;br&gt;Jeder Zyklus hat seine eigene Länge (Wellenlänge). Sie können die Monate auswählen, für die Sie die Vorschau sehen möchten.&lt;br&gt;&lt;br&gt;Achten Sie auf Tage, an denen alle 3 Zyklen am Tiefpunkt sind (Unterfunktion). Diese Tage können eine schwierige Zeit für die Person sein. Bitten Sie die Person, an solchen Tagen vorsichtiger zu sein.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Energiebericht)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Die Musik konnte nicht erstellt werden: Ihr Klang %1 fehlt.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Die Musik wurde in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>L/R</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Niedrigste Energie</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Kein Organ und kein System hat eine Energie unterhalb des optimalen Bereichs.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Größtes Ungleichgewicht</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Kein paariges Organ unterscheidet sich zwischen linker und rechter Seite um mehr als %1 %.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Kein Organ ist im Ungleichgewicht.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Anzahl der Organe im Ungleichgewicht: %1 auf der linken Seite, %2 auf der rechten Seite.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Kein paariges Organ und kein System unterscheidet sich zwischen linker und rechter Seite um mehr als %1 %.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Diese Sitzung wurde offline gemessen und nicht analysiert: Der Dienst berechnet ihre Ergebnisse, wenn die Sitzung hochgeladen wird. Bis dahin werden nur ihre Fingerbilder gezeigt.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Diese Sitzung hat keine Analyseergebnisse: Sie werden aus allen zehn Fingern gewonnen, und %1 davon wurden gemessen.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Diese Sitzung hat keine Analyseergebnisse: Der Dienst hat aus ihren Fingerbildern keine gewonnen.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin-Yang-Balance</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. E.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Letzte Scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Senden...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>An Benutzer senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Nach Datum filtern</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Nach Typ filtern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Ausschneiden, um in eine andere Personenkarte einzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Messung einfügen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Text eingeben...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Keine Markierung</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leere Markierung</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Markierungen bearbeiten...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Messung löschen?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Bitte geben Sie den Benutzernamen des %1-Benutzers ein, an den die Messung gesendet werden soll.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fehler beim Senden der Messung.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ungültiger Benutzername.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Messung wurde bereits gesendet.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Die Messung wurde gesendet.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Die Notiz zur Messung vom %1 ist nicht gespeichert.
Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Die Notiz zur Messung vom %1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fehler beim Laden der Messungsdatei.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>das Dokument ist nicht vollständig angekommen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiescans</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Von Benutzer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Empfangene Scans</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stress-Scan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Ein-Finger-Scan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Vorher-Nachher</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditations-Scan</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Ungültiger Rückgabewert.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Die Umgebungsserie von %1, begonnen %2, wurde nicht hochgeladen: %3 Sie bleibt erhalten und wird beim nächsten Start erneut gesendet.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Der Messungstyp %1 ist unbekannt.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Die Umgebungsserie von %1, gestartet %2, wurde unter der Anmeldung %3 aufgezeichnet. Sie bleibt erhalten und wird hochgeladen, wenn sich %3 anmeldet.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Bitte wählen Sie mindestens einen Parameter und einen Sektor aus</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Bilder werden geladen...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Bildgröße ändern...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>%1 kann nicht eingefügt werden: Es ist kein Bild und als Text größer als %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Blase</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Blase (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Halswirbelsäule</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Halswirbelsäule (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Steißbein</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Steißbein (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dickdarm</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Dickdarm (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Herz (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Hormonsystem</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Hormonsystem (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Immunsystem (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Kiefer</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Kiefer (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Niere</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Niere (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Leber (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Lendenwirbelsäule</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Lendenwirbelsäule (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Lunge</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Lunge (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Nervensystem (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Kreuzbein (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Magen</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Magen (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Brustwirbelsäule</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Brustwirbelsäule (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Fingerbild entfernen</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Innere Fläche</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inneres Rauschen (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EK</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FK</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Fläche der Außenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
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
        <translation>Rauschpegel</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Endwinkel</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Startindex der Kontur</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Endindex der Kontur</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Daumen re.</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Zeigef. re.</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Mittelf. re.</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Ringf. re.</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Kl. Finger re.</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Daumen li.</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Zeigef. li.</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Mittelf. li.</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Ringf. li.</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Kl. Finger li.</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Rechter Daumen</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Rechter Zeigefinger</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Rechter Mittelfinger</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Rechter Ringfinger</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Rechter kleiner Finger</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Linker Daumen</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Linker Zeigefinger</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Linker Mittelfinger</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Linker Ringfinger</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Linker kleiner Finger</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Berichtsoptionen</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Über Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin-Yang-Meridiane</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funktionszustand der Organe und Systeme</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Schlussfolgerungen und Empfehlungen</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Verschachtelung tiefer als %1 Ebenen.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Das oberste Element %1 ist ein Wert, kein Knoten.</translation>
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
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Pixelanzahl</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Unterbrochene Messung</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Die unterbrochene Messung von %1 konnte nicht behalten werden: %2. Sie bleibt erhalten und wird beim nächsten Start erneut angeboten.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Eine unterbrochene Umgebungsserie von %1 wurde gefunden (gestartet %2, aufgezeichnete Werte: %3). Als Offline-Messung für ein späteres Hochladen behalten oder verwerfen?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Eine unterbrochene Messung von %1 wurde gefunden (gestartet %2, aufgenommene Finger: %3). Als Offline-Messung für ein späteres Hochladen behalten oder verwerfen?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Ungültiger Rückgabewert</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Markierungen [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Markierungen hinzufügen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Markierung eingeben</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Markierung löschen?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Die Reihe ist kürzer als das Intervall: Es wurde keine Markierung hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Markierungsintervall</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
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
        <translation>Mitte</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Anmelden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Keine Verbindung nötig?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline arbeiten</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mein Konto löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Sie verwenden eine alte Version der Software %1. Bitte aktualisieren Sie %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Der Dienst hat die Anmeldung abgelehnt (Fehler %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Die Datenquelle kann nicht initialisiert werden: Die Dienstadresse „%1“ ist ungültig (Einstellung %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Die Anmeldung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Manuelle Skalierung</translation>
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
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stress-Scan</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Debug-Informationen speichern...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline-Messungen hochladen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Aufgenommene Videos</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Debug-Informationen anzeigen...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Gerät abstimmen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Bitte beenden Sie die Messung.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Während des Hochladens kann nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-Dateien (*.gmd);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Debug-Informationen speichern</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Debug-Informationen werden gespeichert</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bitte haben Sie etwas Geduld. Dies kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Die Debug-Informationen können nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Eine neue Version von %1 ist verfügbar (&lt;b&gt;%2&lt;/b&gt;). Möchten Sie sie jetzt herunterladen und installieren?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Das Update-Programm konnte nicht gestartet werden. %1 arbeitet mit dieser Version weiter.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Die Debug-Informationen wurden in %1 gespeichert.</translation>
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
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Markierungen bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Auswahl in neue Datei speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Setzen Sie Markierungen an den Anfang und das Ende der Einflussbereiche und der Hintergrundbereiche. Bei der Berechnung wird der statistische Unterschied zwischen diesen Bereichen ermittelt. Markierungen fügen Sie mit der rechten Maustaste hinzu.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Markierungen bearbeiten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Markierung eingeben</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktiv / geopathogener Stress</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Bremst drastisch, entzieht Energie</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Geringe Aktivität</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Verlangsamung des Stoffwechsels, Beruhigung</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normale Aktivität</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Schlaf, Energieerholung, Freizeit</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Erhaltung der normalen Funktionsaktivität</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hohe Aktivität</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Arbeit, sportliche Aktivitäten</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivierung des Stoffwechsels</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Überaktivierung, schnelle Erschöpfung</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotische Schwankungen des Stressniveaus</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Abweichung S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student-t-Test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney-U-Test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Aktivitätsniveau der Umgebung</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. Einheiten</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Art der Umgebung</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Einfluss auf den Menschen</translation>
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
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Markierungen bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Auswahl in neue Datei speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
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
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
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
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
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
        <translation>Okt</translation>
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
        <translation>Fläche</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. E.</translation>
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
        <translation>Flächenabweichung</translation>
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
        <translation>Mittlere Fläche</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Das Niveau der Psychodynamik</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische Merkmale</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominanz der Erregungsprozesse</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominanz der Hemmungsprozesse</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Stabile Psychodynamik. Das Nervensystem ist stark: Der Zustand ist harmonisch und beständig, und höchstwahrscheinlich ist die Person mit dem Leben zufrieden.&lt;br&gt;- Die Aufmerksamkeit ruht auf einer Aufgabe und einem Ziel.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Bewegliche Psychodynamik. Die Person ist mit mehreren energiezehrenden Aufgaben zugleich beschäftigt, mit zu vielen davon oder mit wenigen wichtigen Aufgaben, die die Aufmerksamkeit in verschiedene Richtungen ziehen.&lt;br&gt;- Auch geistige oder körperliche Ermüdung kann die Person daran hindern, sich lange zu konzentrieren.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Instabile Psychodynamik. Die Labilität ist hoch und das Nervensystem schwach: Die Person ist sehr nervös, Ziele und Gedanken springen von einem zum anderen.&lt;br&gt;- Die Unruhe ist hoch; Dekonzentration oder Panik sind möglich.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Das Niveau der Selbstverwirklichung der Persönlichkeit.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilität der sozialen Selbstwahrnehmung, Wohlbefinden im sozialen Umfeld.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situative Kontrolle.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionale Labilität.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikationsbereitschaft.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Gleichgewicht von Bewusstem und Unterbewusstem.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Das Niveau der intellektuellen Konzentration.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Eine selbstbewusste Person mit einem klaren Ziel.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Ein Bedürfnis, sich zu vielen Menschen oder in zu vielen Dingen zu zeigen oder zu beweisen.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Sehr unsicher: besorgt darüber, wie andere die Person sehen, oder in Panik wegen Veränderungen im Leben.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Entspannt und vertrauensvoll; fühlt sich in der Umgebung wohl, mit einem klaren Ziel.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Mehrere gleich wichtige Aufgaben ändern ständig die Pläne der Person.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stress durch ein verlorenes Sicherheitsgefühl oder durch tiefgreifende Veränderungen im Leben.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Im Frieden: Keine Kontrolle ist nötig oder nur die Kontrolle einer bestimmten Situation.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Zu viele Veränderungen zugleich, oder zufällige Ereignisse belasten stark.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panik durch eine irrationale Angst oder durch ungünstige, unkontrollierbare Ereignisse.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Zufrieden mit dem emotionalen Kontakt; die Aufmerksamkeit gilt bestimmten Menschen.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Ein bewegliches Temperament oder mehrere Gefühlsobjekte zugleich.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Schwerer Stress, Panik oder ein instabiler psychoemotionaler Zustand.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonisch: kein Bedürfnis nach Kommunikation, aber auch keine Abneigung dagegen.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Ein Konflikt zwischen dem Bedürfnis nach Kommunikation und der fehlenden Bereitschaft dazu.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Ein starker Konflikt zwischen dem Bedürfnis nach Kommunikation und der fehlenden Bereitschaft dazu, bis hin zur Panik.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmonie und Ruhe; keine Entscheidungen, die Intuition erfordern.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Unruhe durch eine Gefahr, die gespürt, aber nicht lokalisiert werden kann, oder durch zu viele beunruhigende Dinge.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Neigung zu Panikattacken; ein instabiler, ängstlicher Zustand.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Voller Kraft; intellektuelle Aufgaben fehlen oder sind klar umrissen.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Ein beweglicher Charakter oder mehrere gleich wichtige intellektuelle Aufgaben.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Dekonzentration und Zerstreutheit durch Stress, Krankheit oder Substanzen.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Niedergeschlagen oder so müde, dass die Meinung anderer keine Rolle mehr spielt.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Erschöpft: keine Kraft mehr, um Wohlbefinden oder Beziehungen zu verbessern.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Erschöpft: Situative Kontrolle ist nicht möglich.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Müde, vielleicht niedergeschlagen; Emotionen werden nicht gezeigt.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Sehr müde und nicht bereit zu kommunizieren.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Eine irrationale Angst vor einem bestimmten Objekt oder Fixierung auf eine ohne Daten getroffene Entscheidung.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Sehr müde und nicht fähig zu intellektueller Arbeit.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Ein Bedürfnis, sich selbst oder nahestehenden Menschen etwas zu beweisen.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Ein Bedürfnis nach Geborgenheit für sich und die Nächsten, nach Alleinsein oder nach Körperkontakt.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Ein Bedürfnis, innerhalb der Familie zu lenken und zu kontrollieren.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Die Gefühle richten sich auf bestimmte nahestehende Menschen.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Ein Bedürfnis, nur mit nahestehenden Menschen oder über ein bestimmtes Thema zu kommunizieren.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Vorwegnehmen von Ereignissen oder Entscheiden unter Unsicherheit in persönlichen Dingen; intuitives Gespür für einen nahestehenden Menschen.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Intellektuelle Konzentration für persönliche Zwecke.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Ein Bedürfnis, sich in der Gesellschaft als Fachmann oder Führungspersönlichkeit zu zeigen.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Ein Bedürfnis nach aktiver, freundlicher Atmosphäre außerhalb oder nach einem Tapetenwechsel.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Ein Bedürfnis, in der Gesellschaft zu lenken und zu kontrollieren.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Arbeit oder Lebensziel im Dienst der Fürsorge und Liebe für Menschen.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Ein Bedürfnis nach Kommunikation mit der Gesellschaft.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Vorwegnehmen von Ereignissen oder Entscheiden unter Unsicherheit bei der Arbeit oder in der Gesellschaft.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Intellektuelle Konzentration für berufliche oder gesellschaftlich wichtige Zwecke.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hyperaktivität und starke emotionale Erregung.&lt;br&gt;- Monotones, konzentriertes Arbeiten ist jetzt nicht möglich.&lt;br&gt;- Intensive körperliche Aktivität ist nötig, um sich zu beruhigen.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Kommt leicht und schnell in Gang und eignet sich für aktive Aufgaben.&lt;br&gt;- Konzentrierte intellektuelle Arbeit erfordert eine ruhige Umgebung.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Ein stark gehemmter Zustand: Meditation oder tiefe Konzentration oder starke Erschöpfung.&lt;br&gt;- Schnelles, aktives Arbeiten ist jetzt nicht möglich.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Neigt zu sitzender, konzentrierter und gewissenhafter Arbeit.&lt;br&gt;- Arbeitet am besten in Ruhe und mit wenigen Menschen in der Nähe.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Ausgeglichener Zustand.&lt;br&gt;- Bewältigt jede vertraute Aufgabe, aktiv oder konzentriert.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibrierdaten fehlen oder sind veraltet. Bitte führen Sie eine Kalibrierung durch.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bitte warten. Auswertung im Hintergrund.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisch reinigen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Reinigen</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipse nach oben</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stress-Scan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Ein-Finger-Scan</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Bitte wählen Sie den zu scannenden Finger aus</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie Ihren Finger auf die Linse des Geräts und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanserie</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Setzen Sie den Metallzylinder in das Linsenfenster des Geräts ein und klicken Sie auf &lt;b&gt;Starten&lt;/b&gt;. Reinigen Sie vor der Kalibrierung die Glasflächen mit einem trockenen Tuch.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Ihr Gerät %1 wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Bitte schließen Sie das Gerät jetzt an Ihren Computer an.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibrierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Bitte prüfen Sie die Position des Metallzylinders und beide Kontaktenden des Kalibrierkabels und versuchen Sie es erneut. Erscheint diese Meldung wieder, wenden Sie sich bitte an Ihren Händler.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Bitte nehmen Sie den Metallzylindereinsatz heraus, lüften Sie den Bereich um die Glaselektrode und setzen Sie den Metallzylindereinsatz wieder ein.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunde</numerusform>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Ihre Ergebnisse werden vorbereitet</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bitte haben Sie etwas Geduld. Dies kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Finger werden neu berechnet</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie das Objekt auf die Linse des Geräts und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Berechnung und Darstellung sind im Offline-Modus nicht verfügbar. Führen Sie den Corvane-Scan offline durch und melden Sie sich in der Software %1 an, um die Ergebnisse zu sehen.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Ordner mit Fingerbildern auswählen</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan abgeschlossen. Bitte klicken Sie auf &lt;b&gt;Analysieren&lt;/b&gt;, um ihn zu übermitteln.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Bitte %1 Sekunden warten...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie den Finger auf die Linse des Geräts: &lt;b&gt;%1&lt;/b&gt;. Drücken Sie dann die Leertaste oder klicken Sie auf &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fehler bei der Berechnung der Daten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Messung beenden?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Markierung eingeben</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Aktuellen Finger wechseln und neu berechnen?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Fingerbild entfernen?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Lüfter (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibrierung abgeschlossen.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Der Kamera-Emulator kann nicht kalibriert werden: Sein Leuchten folgt nicht der Leistung. Ein Durchlauf prüft nur seine Bilder gegen die Kalibrierwerte, die der Dienst für ihn liefert.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Die in dieser Messung aufgenommenen Finger sind noch nicht gespeichert.
Möchten Sie die Messung vor dem Verlassen analysieren?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Die Messung ist noch nicht vollständig und kann daher nicht analysiert werden: Die bisher aufgenommenen Finger gehen beim Verlassen verloren.
Möchten Sie sie verwerfen und die Messung verlassen?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Die Serie wird noch aufgezeichnet und ist noch nicht gespeichert.
Möchten Sie sie beenden und speichern, was sie aufgezeichnet hat?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Die Serie nimmt noch Bilder auf, und diese sind noch nicht gespeichert.
Möchten Sie sie beenden und die bisher aufgenommenen Bilder behalten?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Die in dieser Messung aufgenommenen Finger sind noch nicht gespeichert.
Möchten Sie die Messung vor dem Verlassen für ein späteres Hochladen behalten?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Die Messung ist noch nicht vollständig, und die bisher aufgenommenen Finger sind nicht gespeichert.
Möchten Sie sie als Offline-Messung für ein späteres Hochladen behalten?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Die Serie wurde beendet, bevor sie etwas aufgezeichnet hatte; daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Die Serie hat noch nichts aufgezeichnet, daher gibt es nichts zu speichern.
Möchten Sie sie beenden und den Bildschirm verlassen?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Die Serie ist beendet, daher wurde die Markierung nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analysieren (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Aufgenommene Bilder: %1 von %n, die die Analyse braucht.</numerusform>
            <numerusform>Aufgenommene Bilder: %1 von %n, die die Analyse braucht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offline-Modus</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Name der Person oder Umgebung eingeben:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Geben Sie Name, Geburtsdatum und Geschlecht eines bestehenden Benutzers genau so ein, wie sie in Ihrem Konto erscheinen. Werden für einen neuen Benutzer Daten in die Felder „Offline arbeiten“ eingegeben, wird bei der nächsten Anmeldung automatisch ein neues Profil angelegt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Text eingeben...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Scantyp wählen:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stress-Scan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Ein-Finger-Scan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Altes Format importieren</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Der Scan wurde gespeichert. Um die Ergebnisse zu sehen, melden Sie sich in der Software an und klicken Sie auf &lt;b&gt;Hochladen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Bitte beenden Sie die Messung.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(Statistik)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin des Herzens</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin der Lunge</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin der Leber</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin der Milz</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin der Nieren</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin des Perikards</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang des Dünndarms</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang des Dickdarms</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang der Gallenblase</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang des Magens</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang des Dreifachen Erwärmers</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang der Blase</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Herz (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Niere</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Niere (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Leber (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Lunge</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Lunge (W)</translation>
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
        <translation>Harnsystem</translation>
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
        <translation>Element: Feuer&lt;br /&gt;Steuert:&lt;br /&gt;- Herz-Kreislauf-System&lt;br /&gt;- Großhirnrinde&lt;br /&gt;- Hypothalamus und Hypophyse&lt;br /&gt;- Vegetative Organe&lt;br /&gt;- Schweißbildung, Geruchswahrnehmung&lt;br /&gt;- Max. 11-13 Uhr; Min. 23-1 Uhr&lt;!-- sep --&gt;Es regiert den Blutkreislauf, die Gefäße und den Geist. Ungleichgewichte zeigen sich als Herzklopfen, unruhiger Schlaf, Ängstlichkeit und Erregbarkeit. Im Gleichgewicht schenkt es Freude, klares Denken und Ruhe.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Element: Metall&lt;br /&gt;Steuert:&lt;br /&gt;- Atmungssystem&lt;br /&gt;- Haut und Körperbehaarung&lt;br /&gt;- Nase und Hals&lt;br /&gt;- Max. 3-5 Uhr; Min. 15-17 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Husten, Kurzatmigkeit, häufige Erkältungen, trockene Haut. Emotionale Ungleichgewichte: Traurigkeit, Kummer, Rückzug. Im Gleichgewicht: tiefe Atmung, Offenheit und die Fähigkeit loszulassen.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Element: Holz&lt;br /&gt;Steuert:&lt;br /&gt;- Leber und Gallenbildung&lt;br /&gt;- Muskeln und Sehnen&lt;br /&gt;- Augen und Sehen&lt;br /&gt;- Max. 1-3 Uhr; Min. 13-15 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Muskelverspannungen, Kopfschmerzen, Verdauungs- und Sehprobleme. Emotionale Ungleichgewichte: Wut, Reizbarkeit, Frustration. Im Gleichgewicht: Flexibilität, Planung und Entschlusskraft.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Element: Erde&lt;br /&gt;Steuert:&lt;br /&gt;- Milz und Bauchspeicheldrüse&lt;br /&gt;- Verdauung und Assimilation&lt;br /&gt;- Bindegewebe&lt;br /&gt;- Max. 9-11 Uhr; Min. 21-23 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: schwache Verdauung, Müdigkeit, Schweregefühl, Schwellungen. Emotionale Ungleichgewichte: Sorgen, Grübeln. Im Gleichgewicht: Stabilität, Konzentration und Fürsorge.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Element: Wasser&lt;br /&gt;Steuert:&lt;br /&gt;- Nieren und Harnsystem&lt;br /&gt;- Knochen, Zähne und Gehör&lt;br /&gt;- Fortpflanzungssystem&lt;br /&gt;- Max. 17-19 Uhr; Min. 5-7 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Schmerzen im unteren Rücken, kalte Gliedmaßen, Müdigkeit, Hörprobleme. Emotionale Ungleichgewichte: Angst, Unsicherheit. Im Gleichgewicht: Ausdauer, Willenskraft und Vitalität.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Element: Feuer&lt;br /&gt;Steuert:&lt;br /&gt;- Schutz des Herzens&lt;br /&gt;- Kreislauf und Sexualfunktion&lt;br /&gt;- Emotionale Beziehungen&lt;br /&gt;- Max. 19-21 Uhr; Min. 7-9 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Engegefühl in der Brust, Kreislaufstörungen. Emotionale Ungleichgewichte: Verletzlichkeit, Schwierigkeiten in Beziehungen. Im Gleichgewicht: Wärme, Offenheit und Vertrauen.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Element: Feuer&lt;br /&gt;Steuert:&lt;br /&gt;- Dünndarm&lt;br /&gt;- Trennung des Reinen vom Unreinen&lt;br /&gt;- Schultern und Nacken&lt;br /&gt;- Max. 13-15 Uhr; Min. 1-3 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Blähungen, schlechte Aufnahme, Schmerzen in Schultern und Nacken. Emotionale Ungleichgewichte: Verwirrung, Unentschlossenheit. Im Gleichgewicht: klares Urteil und Unterscheidungsvermögen.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Element: Metall&lt;br /&gt;Steuert:&lt;br /&gt;- Dickdarm&lt;br /&gt;- Ausscheidung&lt;br /&gt;- Haut, Nase und Zähne&lt;br /&gt;- Max. 5-7 Uhr; Min. 17-19 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Verstopfung oder Durchfall, Hautprobleme, Nebenhöhlenbeschwerden. Emotionale Ungleichgewichte: Festhalten, Starrsinn. Im Gleichgewicht: Loslassen und Erneuerung.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Element: Holz&lt;br /&gt;Steuert:&lt;br /&gt;- Gallenblase und Galle&lt;br /&gt;- Körperseiten und Gelenke&lt;br /&gt;- Schlaf&lt;br /&gt;- Max. 23-1 Uhr; Min. 11-13 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Fettverdauung, Kopfschmerzen an den Schläfen, steife Gelenke. Emotionale Ungleichgewichte: Unentschlossenheit, Groll. Im Gleichgewicht: Mut und gutes Urteilsvermögen.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Element: Erde&lt;br /&gt;Steuert:&lt;br /&gt;- Magen&lt;br /&gt;- Appetit und Verdauung&lt;br /&gt;- Vorderseite des Körpers&lt;br /&gt;- Max. 7-9 Uhr; Min. 19-21 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Sodbrennen, Übelkeit, gestörter Appetit. Emotionale Ungleichgewichte: Ängstlichkeit, Unzufriedenheit. Im Gleichgewicht: Erdung und Zufriedenheit.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Element: Feuer&lt;br /&gt;Steuert:&lt;br /&gt;- Körpertemperatur&lt;br /&gt;- Wasserhaushalt&lt;br /&gt;- Hormonelles Gleichgewicht&lt;br /&gt;- Max. 21-23 Uhr; Min. 9-11 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Frösteln oder Hitze, Schwellungen, hormonelle Störungen. Emotionale Ungleichgewichte: Überforderung, fehlende Harmonie. Im Gleichgewicht: Anpassungsfähigkeit und innere Harmonie.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Element: Wasser&lt;br /&gt;Steuert:&lt;br /&gt;- Blase&lt;br /&gt;- Rücken und Wirbelsäule&lt;br /&gt;- Autonomes Nervensystem&lt;br /&gt;- Max. 15-17 Uhr&lt;!-- sep --&gt;Körperliche Ungleichgewichte: Rückenschmerzen, häufiger Harndrang, Verspannung entlang der Wirbelsäule. Emotionale Ungleichgewichte: Unruhe, Eifersucht. Im Gleichgewicht: Ausdauer und Ruhe.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Seitenzahlen anzeigen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikale Position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontale Position</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 Zoll)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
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
        <translation>Finger</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse des Energiescans</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(Analyse des Energiescans)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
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
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Bitte wählen Sie mindestens eine Option aus</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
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
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Das Bild gibt %1 x %2 Pixel an, mehr als die %3 Millionen Pixel, die ein Bild haben darf.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Das Bild ist beschädigt oder unvollständig.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Allgemein&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dateiname&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Erstellt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geändert&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Benutzerinfo&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geschlecht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geburtsdatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notiz hinzufügen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Energieverteilung</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Energiezentren</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Liste leer</translation>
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
        <translation>Nicht genügend freier Speicherplatz</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 benötigt zusätzlichen freien Speicherplatz. Bitte schaffen Sie Platz, indem Sie alte oder nicht benötigte Dateien löschen.

Freier Speicherplatz %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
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
        <translation>Fehler</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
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
        <translation>Mehr...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Verbindung zum Host wird hergestellt</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Fernverbindung hergestellt</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Fernverbindung geschlossen</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Bildverarbeitungsparameter festlegen...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bytes lesen... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bytes schreiben... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Der Relay-Dienst unter %1 war nicht erreichbar (%2). Prüfen Sie die Internetverbindung und ob eine Firewall oder ein Proxy %3 sperrt; es folgen weitere Versuche.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>die Verbindung wurde geschlossen</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Das PDF-Dokument kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Die Seitenbilder können nicht erstellt werden.</translation>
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
        <translation>pv_energy_full_de.html</translation>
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
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Bildgröße ändern</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden.</translation>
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
        <translation>R</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Alle %1 Sekunden</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Die Messung kann auf dem Server nicht angelegt werden, bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Der Server hat das Anlegen der Messung abgelehnt (Fehler %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server.
Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Der Server hat das Fingerbild nicht angenommen (Fehler %1). Bitte scannen Sie den Finger erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Das Fingerbild kann nicht im Cache-Ordner gespeichert werden.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Das Serienprotokoll %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Videoaufnahme beendet: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Die Videoaufnahme kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Das Video kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Die Messung kann nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Das Fingerbild %1 kann nicht geschrieben werden: %2. Der Finger wurde nicht übernommen; scannen Sie ihn erneut, sobald auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Das Serienprotokoll %1 kann nicht geschrieben werden: %2. Die Serie wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Das Serienprotokoll %1 kann nicht geschrieben werden: %2. Die Serie wurde angehalten; die bisher aufgezeichneten Zeilen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Die Messung kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Die Serie wurde nicht hochgeladen: %1 Sie bleibt bei den Offline-Messungen und kann später hochgeladen werden.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Das Bild der Kamera konnte nicht ausgewertet werden, daher wurde nichts aufgenommen. Prüfen Sie die Verbindung der Kamera und scannen Sie erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Das Messprotokoll %1 kann nicht geschrieben werden. Die Messung wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Der Ordner %1 enthält keine Bilder, die diese Sitzung importieren kann.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Auch das Messprotokoll ließ sich nicht berichtigen: Nach einem Absturz weicht die angebotene Messung evtl. ab.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Das Messprotokoll %1 kann nicht geschrieben werden. Der Finger wurde nicht übernommen; scannen Sie ihn erneut, sobald auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Auch das Messprotokoll %1 ließ sich nicht berichtigen: Es wird nichts mehr hineingeschrieben, und kein Finger wird übernommen, bis es neu geschrieben werden kann. Speichern Sie die Messung, um die aufgenommenen Finger zu behalten.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Aus der Liste auswählen:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Ausgewähltes Gerät:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Das Gerät ist derzeit nicht verbunden.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Bitte wählen Sie ein geeignetes Gerät aus</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Das erste Gerät, das diese Verbindung findet, wird geöffnet.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Beliebiges Gerät</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ordnernamen eingeben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Bitte wählen Sie einen gültigen Ordner aus</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Die Datei wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Die Messung konnte nicht gespeichert werden; das Fenster bleibt geöffnet.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Auswahl ausschneiden?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Der Server hat die Messung abgelehnt (Code %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Große Symbole in der Symbolleiste</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Einfache Ansicht</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagrammparameter</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skalenteilung</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punkte anzeigen</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Auswahlfarbe</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Bild teilen</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Fehler beim Teilen.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Nachricht gesendet.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Bitte E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Bitte geben Sie die E-Mail-Adresse des Empfängers ein.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ungültige E-Mail-Adresse.</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>Die Messung kann nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Schriftart auswählen</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Diese Person hat auch Messungen außerhalb dieses Zeitraums: die erste am %1, die letzte am %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Messungen vor diesem Zeitraum: %n, am %1.</numerusform>
            <numerusform>Messungen vor diesem Zeitraum: %n, am %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Messungen vor diesem Zeitraum: %n, vom %1 bis %2.</numerusform>
            <numerusform>Messungen vor diesem Zeitraum: %n, vom %1 bis %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Messungen nach diesem Zeitraum: %n, am %1.</numerusform>
            <numerusform>Messungen nach diesem Zeitraum: %n, am %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Messungen nach diesem Zeitraum: %n, vom %1 bis %2.</numerusform>
            <numerusform>Messungen nach diesem Zeitraum: %n, vom %1 bis %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Gerät abstimmen</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fehler beim Laden der Datei %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nicht hochgeladen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline-Messungen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Die Messdaten waren fehlerhaft und können nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Messung löschen?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Fehler beim Speichern der Datei %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Das Fingerbild %1 kann nicht geschrieben werden. Die Messung bleibt unverändert.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Keine Messung wartete auf das Hochladen.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 von %2 Messungen hochgeladen.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stress-Scan</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Spannungsmodus</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Einzelbilder exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Bitte warten, die Einzelbilder werden exportiert</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Gesamtzahl der Dateien: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Freier Speicherplatz: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Ordner zum Speichern des Videos auswählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fehler beim Exportieren der Einzelbilder für die Datei „%1“</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Datei löschen?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Die Einzelbilder wurden im Ordner %1 gespeichert</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Ordner zum Speichern der Einzelbilder auswählen</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-Dateien (*.gmd);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Finger anzeigen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sektoren anzeigen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (K), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inneres Rauschen, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Histogrammposition&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Entladungsenergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungsstufe</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptansicht</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alle Sektoren</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Außenkontur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Leuchtbreite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Fingerbild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Fläche&lt;/b&gt; – Menge der vom Objekt erzeugten Lichtquanten in Computereinheiten (Pixeln).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Fläche (K)&lt;/b&gt; – Verhältnis der Fläche des Leuchtens bzw. ORA-Gramms zur Leuchtfläche des Kalibrierzylinders (für Sektor oder ganzes Bild).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normierte Fläche&lt;/b&gt; – Verhältnis der Fläche des ORA-Gramms zur Fläche des inneren Ovals.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensität&lt;/b&gt; – gemittelte Energie der Lichtemission in Computereinheiten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Inneres Rauschen&lt;/b&gt; – Lichtmenge innerhalb der Innenkontur des ORA-Gramms – Merkmal der Aktivität des Organismus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – Lichtenergie in 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (K)&lt;/b&gt; – auf die Winkelgröße der Sektoren korrigierte Energie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EK (Entropiekoeffizient)&lt;/b&gt; – Verhältnis der Außenkontur des ORA-Gramms zur Innenkontur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FK (Formkoeffizient)&lt;/b&gt; – wird nach der Formel FK = aL&lt;sup&gt;2&lt;/sup&gt;/S berechnet, wobei L die Länge der Außenkontur des ORA-Gramms und S die Fläche des ORA-Gramms ist.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normwerte der berechneten Parameter für Sektor oder ganzes Bild.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Vorwärts suchen</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Schwarzwert [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Verstärkung [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Entladungsenergie [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequenz, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Leistungsstufe [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Markierung löschen?</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Kein Webbrowser konnte die Seite öffnen. Bitte öffnen Sie diese Adresse selbst:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Das Geburtsdatum %1 liegt nach dem heutigen Tag.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Kein Videoplayer konnte das Video öffnen. Bitte öffnen Sie diese Datei selbst:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Markierung bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Bitte prüfen Sie, ob beide Finger korrekt positioniert sind – die Bildgrößen unterscheiden sich zu stark.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Bitte prüfen Sie, ob die Finger (%1 und %2) mit gleicher Kraft und in korrekter Lage aufgedrückt werden – die Bildgrößen unterscheiden sich zu stark.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Bitte prüfen Sie den Andruck und die korrekte Lage der Finger (%1) auf der Elektrode. Die eingeschriebene Ellipse des Daumens sollte nicht kleiner sein als die der anderen Finger.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Bitte prüfen Sie den Andruck und die korrekte Lage von Zeige-, Mittel- und Ringfinger (%1) auf der Elektrode. Die eingeschriebenen Ellipsen sollten annähernd gleich groß sein.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Bitte prüfen Sie den Andruck und die korrekte Lage der Finger (%1) auf der Elektrode. Die eingeschriebene Ellipse des kleinen Fingers sollte nicht größer sein als die der anderen Finger.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Bitte prüfen Sie die vertikale Lage der blauen Linie der Finger (%1).</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>links und rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
</context>
</TS>
