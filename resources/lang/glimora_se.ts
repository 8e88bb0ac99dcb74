<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> timme</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Organbalans</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Organobalans, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Balans vänster</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Balans höger</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Antal organ i obalans vänster</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Antal organ i obalans höger</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Styrka hos organ i obalans</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energidominans vänster</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energidominans höger</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Antal organ i obalans, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Genomsnittlig obalansenergi,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Ökad</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Överdriven</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Hög dominans för vänster hand</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Medelhög dominans för vänster hand</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Medelhög dominans för höger hand</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Hög dominans för höger hand</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Högt</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimalt</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hög</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Det går inte att skriva inställningsfilen %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>den skrivna texten blev ofullständig; disken kan vara full</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Visa felsökningsinformation</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Mätningsdokument att öppna</translation>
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
        <translation>ÅÅÅÅ</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>Det går inte att skriva till datamappen %1. Inställningar, loggen, cacheminnena och den sparade inloggningen behålls inte; programmet fortsätter utan dem.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Dina ändringar gäller tills programmet avslutas. De sparas vid nästa ändring eller när programmet stängs, så snart filen kan skrivas.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detaljer för energivyn</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Håll muspekaren över en bild i energivyn för att välja ett organ eller system att visa.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framsida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Visa balanserad vy</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Håll muspekaren över ett chakra för att se beskrivningen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Före</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Före - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Efter - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Spara energifält</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energifält)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakran)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Jämför chakran</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Jämför fält</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alla system</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fysisk cykel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionell cykel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuell cykel</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Visa från</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Skriptredigerare</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källkod</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Skriv för att söka parameter...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Kör alla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skript (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Mätningsdokumentet %1 kunde inte läsas; det utelämnas.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Utdata kapades efter %1 rader.</translation>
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
        <translation>Dokumentet har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Öppna skript</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Spara skript</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Det gick inte att öppna ”%1”</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Det gick inte att skriva till filen ”%1”</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Skriptet stoppades: det körde längre än %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Skriptet stoppades.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Ohanterat undantag på rad %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultat för %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fel vid beräkning av data. Försök igen.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Kameran svarade inte i tid. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Fel position för titancylindern.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Det går inte att kalibrera enheten.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibreringen misslyckades. Kontrollera anslutningen av kalibreringskabeln och försök igen. Kontakta din lokala representant om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Det går inte att skriva kalibreringsmätningen %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Inställningar för tagning</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipsens position</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Visa sektorer</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Återställ ellipsens position</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Den inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normaliserad yta</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inre brus, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimal intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogramposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Analysområdets radie</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Hämta bild</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Enhetsparametrar</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisk</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Ingen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Personkort</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Lägg till personkort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrera efter etikett</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Klistra in mätning</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Ingen etikett</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Tom etikett</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Redigera etiketter...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ta bort användaren &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Chakrats nummer</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Chakrats namn</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Centrumets namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projektion på det fysiska planet</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Styrt sinne</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psykologiska aspekter</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fysiska aspekter</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funktionella yttringar</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effekt av arbete med chakrat</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativ färg</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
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
        <translation>röd</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Ryggradens slut mellan anus och könsorgan, perineumområdet</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>livskraft, styrka, uthållighet</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Jord</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>jordens energi</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>luktsinne</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>trygghet, försiktighet, tålamod</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>binjurar, skelett, ryggrad</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>rörelsefunktioner, uthållighet</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>stärkt immunitet</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>fortplantningsorgan, bäckenområdet</translation>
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
        <translation>4–6 cm under naveln, i höjd med blygdbenet</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attraktionskraft, materiell kreativitet</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vatten</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>livsenergi</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>smak</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>passion, självvärdering, rädsla</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>matsmältningsapparaten, tarmar</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>sexuell kraft, förstörelsevilja</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>andlig utveckling</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>binjurar, skelettben, tänder, naglar</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm ovanför naveln, solar plexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vilja, uthållighet, kraft, beslutsamhet</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Eld</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>syn</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>självuttryck, självhävdelse</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>magsäck, bukspottkörtel, utsöndringskörtlar</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>koordination av rörelser</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>ökad livskraft</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>bukspottkörtel, lever, matsmältningssystem</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>bröstkorgens mitt</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>kärlek, vänlighet, medkänsla, harmoni</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>love</source>
        <translation>kärlek</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>känselorgan</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>plikt, ansvar, empati</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>hjärt-kärlsystemet, blodcirkulationen</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>kärlek till sig själv och andra</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>kontroll över känslor och emotioner</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurblå</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>halsens bas, tymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitet, harmoni, sinnesro, självförverkligande</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativitet</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>hörsel</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>känslor, inspiration, skapande</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>ryggmärg, hals, nacke</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>andning, suck och ljudframbringande</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>lugn, renhet, klarhet</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>sköldkörtel, nacke, hals, röst</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>hjärnans centrum, epifysen</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>visdom, vilja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljus</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>förstånd, intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>förnuft, vilja, intellekt, logik</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>hjärna, hypofys, hypotalamus</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>förmåga att skapa visioner</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>förståelse av tingens väsen</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hypofys och tallkottkörtel</translation>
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
        <translation>hjässan, huvudets topp</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmisk perception, övermedvetande, enhet</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vilja, medvetande, kreativitet</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektivt medvetande</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>andlighet, visdom, upplysning</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>hjärna, tallkottkörtel, hud</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>högre abstrakt och filosofiskt tänkande</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>förvärv av förmågor till övermedvetande</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hypotalamus, storhjärna, höger hjärnhalva</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Nervcentrum %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Det autonoma nervsystemets centra (ANS-centra)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Styrda organ och system:&lt;/b&gt; fortplantningsorgan, bäckenområdet, ben, tjocktarm, njurar, urinblåsa.&lt;br&gt;&lt;b&gt;Psykologiska aspekter:&lt;/b&gt; trygghet, överlevnad, stabilitet, tålamod, materiella behov.&lt;br&gt;2. &lt;b&gt;Styrda organ och system:&lt;/b&gt; binjurar, skelettben, tänder, naglar, tunntarm, ländrygg.&lt;br&gt;&lt;b&gt;Psykologiska aspekter:&lt;/b&gt; passion, självvärdering, rädsla, sexualitet, relationer till andra.&lt;br&gt;3. &lt;b&gt;Styrda organ och system:&lt;/b&gt; bukspottkörtel, lever, matsmältningssystem, magsäck, gallblåsa, mjälte.&lt;br&gt;&lt;b&gt;Psykologiska aspekter:&lt;/b&gt; självuttryck, självhävdelse, vilja, personlig kraft.&lt;br&gt;4. &lt;b&gt;Styrda organ och system:&lt;/b&gt; hjärt-kärlsystemet, blodcirkulationen, lungor, tymus, armar.&lt;br&gt;&lt;b&gt;Fysiska aspekter:&lt;/b&gt; hjärtrytm, blodtryck, andning.&lt;br&gt;5. &lt;b&gt;Styrda organ och system:&lt;/b&gt; sköldkörtel, nacke, hals, röst, övre luftvägar.&lt;br&gt;&lt;b&gt;Psykologiska aspekter:&lt;/b&gt; känslor, inspiration, skapande, kommunikation.&lt;br&gt;6. &lt;b&gt;Styrda organ och system:&lt;/b&gt; hypofys och tallkottkörtel, ögon, öron, näsa.&lt;br&gt;&lt;b&gt;Psykologiska aspekter:&lt;/b&gt; förnuft, vilja, intellekt, logik, intuition.&lt;br&gt;7. &lt;b&gt;Styrda organ och system:&lt;/b&gt; hypotalamus, storhjärna, höger hjärnhalva, centrala nervsystemet.&lt;br&gt;&lt;b&gt;Psykologiska aspekter:&lt;/b&gt; andlighet, visdom, personlighetens helhet.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Psykosomatiskt synsätt. Samband mellan organens energetiska tillstånd och det psykiska tillståndet.&lt;br&gt;Storleken på ett centrum i diagrammet visar dess energi; balansen mellan dess vänstra och högra del visar hur jämnt energin används.&lt;br&gt;Diagrammets korridorer: grå eller grön – norm; gul – måttlig avvikelse; röd – stor avvikelse.&lt;br&gt;Vänster sida speglar det sociala livet (extraversion), höger sida privatlivet (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 – Röd&lt;/font&gt;&lt;br&gt;Extrem introversion: rädsla för framtiden, otrygghet.&lt;br&gt;Extrem extraversion: girighet, strävan efter materiell trygghet.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 – Orange&lt;/font&gt;&lt;br&gt;Extrem introversion: skuld, låg självkänsla.&lt;br&gt;Extrem extraversion: beroende av njutning och av andras gillande.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 – Gul&lt;/font&gt;&lt;br&gt;Extrem introversion: självtvivel, viljesvaghet.&lt;br&gt;Extrem extraversion: strävan efter makt och kontroll.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 – Grön&lt;/font&gt;&lt;br&gt;Extrem introversion: ensamhet, stängda känslor.&lt;br&gt;Extrem extraversion: självuppoffring, beroende av relationer.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 – Ljusblå&lt;/font&gt;&lt;br&gt;Extrem introversion: svårt att uttrycka sig.&lt;br&gt;Extrem extraversion: pratsamhet, att tvinga på andra sin åsikt.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 – Blå&lt;/font&gt;&lt;br&gt;Extrem introversion: tillbakadragenhet i de egna idéerna.&lt;br&gt;Extrem extraversion: överdriven rationalitet, misstro mot intuitionen.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 – Magenta&lt;/font&gt;&lt;br&gt;Extrem introversion: avskildhet från världen.&lt;br&gt;Extrem extraversion: fanatism, förlorad kontakt med verkligheten.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetri</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Genomsnittlig energi</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Nervcentrumsinfo</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Chakrainfo</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Mot andra</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Socialt liv</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extrovert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Mot sig själv</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Inre känslor</translation>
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
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framsida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Inget energifält</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Mätningstyp</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Mycket låg&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Låg&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Hög&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Mycket hög&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamiska egenskaper</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafer</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamik</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Ta bort från jämförelsen?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Läser in... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Jämförelse %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Energireserv</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Jämförelse %1 – kurvor</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Jämförelse %1 – diagram</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Jämförelse %1 – moln</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Jämför energifält</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Jämförelsediagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Jämför fält</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Jämförelse %1 – statistik</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Jämför parametrar</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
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
        <translation>Mitt</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energi vänster</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energi framsida</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energi höger</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Chakranas inriktning</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Nervcentrans inriktning</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Jämförelserapport</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 jämförs inte: dess dokument har inte hämtats.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 jämförs inte: dess dokument kan inte läsas (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 jämförs inte: den innehåller ingen serie.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 jämförs inte: den mättes offline och har inte analyserats.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 jämförs inte: den har inga resultat av en analys.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 jämförs utan: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 innehåller inga bilder.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Om du vill jämföra mätningar väljer du två eller fler mätningar av samma typ i en mätningslista och trycker på ”Jämför” där. De listas här efter typ.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Lägg till minst en mätning till av den här typen att jämföra med.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Spara som CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Det går inte att skriva %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 är inget mätningsdokument: det saknar noden ”%2”.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framsida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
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
        <translation>Balans</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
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
        <translation>Fingrar och sektorer</translation>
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
        <translation>Energi V</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energi H</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formfaktor V</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formfaktor H</translation>
    </message>
    <message>
        <source>F</source>
        <translation>K</translation>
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
        <translation>Datamappen %1 används av programmet som körs som process %2. Den här starten lämnades över till det.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Datamappen %1 används av programmet som körs som process %2 på %3. Bara ett program kan arbeta med en datamapp: stäng det först.</translation>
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
        <translation>ÅÅÅÅ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumfilter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Enhetskonfiguration</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ofiltrerad bild</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Visa bildens mitt</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Den inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normaliserad yta</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimal intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogramposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Visa filtrerat spektrum</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Ansluter... Vänta.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Enhetsinfo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Brusfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Skanning</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Hämta bild</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Läs parametrar</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Skanningsserie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Enhetsparametrar</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (inte ansluten)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Ingen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Spara som CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Enhetsinfo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Läser in enhetsinformation...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fel vid inläsning av data</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum för idrifttagning</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum för senaste tagning</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum för senaste kalibrering</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Totalt antal skanningar</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Totalt antal tagningar</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Fläkt på</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Fläktens eftergångstid</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Effektnivå</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Förskjutning</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Svartnivå</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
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
        <translation>Vänster beskärning</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Verkställ ändringar</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Kameran bekräftade inte de nya parametrarna. Försök igen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Det finns redan en förinställning med det här namnet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Ta bort förinställning?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Användardefinierad</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Hjärta (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Njure</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Njure (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Lever (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Visa etiketter</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Visa rubrik</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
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
        <translation>Bilden är ingen PNG-bild.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Bilden anger storleken %1 x %2 pixlar, mer än en kamerabild kan ha.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Bilden är skadad: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Det går inte att öppna %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Förknippad med elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Styr</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Förbunden med följande organ</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Kännetecken på obalans kan vara</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>För balans rekommenderar ayurveda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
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
        <translation>luft och eter (rymd)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>rörelse, inklusive andning, cirkulation och nervimpulser</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>tjocktarm, hjärna, lår, skelettben, njure, urinblåsa, bukspottkörtel</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>oro, sömnlöshet, torr hud och matsmältningsproblem</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>varm och närande mat, rutiner och övningar som främjar jordning och avslappning</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>eld och vatten</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>matsmältning, ämnesomsättning och energiproduktion</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tunntarm, lever, mjälte, gallblåsa, njure, hjärta, bukspottkörtel</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilitet, inflammation, syrabildning och hudproblem</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>svalkande och lugnande mat, mindfulness och aktiviteter som främjar ett lugnt och sansat tillstånd</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>jord och vatten</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>struktur och smörjning i kroppen</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>magsäck, lungor, perikardium, trippelvärmaren, urinblåsa, bukspottkörtel</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>slöhet, viktökning, slembildning och andningsproblem</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>varm och lätt mat, regelbunden motion och aktiviteter som stimulerar och värmer</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ayurveda, ett urgammalt medicinskt system med ursprung i Indien, känner till tre grundläggande energier eller doshor: Vata, Pitta och Kapha. Varje dosha är en kombination av två av de fem elementen och styr sina egna funktioner i kropp och sinne. Varje människa föds med en unik proportion av de tre doshorna, konstitutionen som kallas Prakriti. När doshorna avviker från denna naturliga balans anses obalansen orsaka hälsoproblem.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Doshainfo</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Tjänsten skickade inga giltiga data.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Redigera dokument</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fetstil</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Marginaljustera</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Infoga bild</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Det går inte att skriva ut dokumentet.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Det går inte att skapa PDF-dokumentet.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Rapporten har ändrats.
Vill du spara den som PDF innan den stängs?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Redigera fingerbild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penselstorlek</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Redigera ellips</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Återställ ellips</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fyllnadsfärg</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Bilden har ändrats.
Vill du spara ändringarna?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Redigera offlinemätning</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Det går inte att skriva fingerbilden %1. Bilden förblir som den var.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Fingerbilderna som du har redigerat är inte sparade än.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Det går inte att skriva mätningsfilen %1: %2
De redigerade bilderna finns kvar: spara dem igen eller stäng utan att spara.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Tillämpa stil</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energiskanning</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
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
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Visa optimalt ytdiagram</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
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
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>För individuell musik behöver du Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Visa balanserad vy</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Visa optimalt energidiagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Visa ytdiagram</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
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
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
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
        <translation>Organenergi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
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
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Spara som PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Energinivåer</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Vänster–höger-balans (sympatisk – parasympatisk)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Organenergi</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Håll muspekaren över för att se beskrivningen</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>För individuell musik behöver du Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Hur ska det tolkas?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Det går inte att skriva %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Spara energifält</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energifält)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(ytdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energidiagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorytmer)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(organenergi)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp att spara bilderna i</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(organbalans)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>De här bilderna kunde inte skrivas:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Spara musik</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musik)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-filer (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Skapa musik utifrån detta centrums inriktning</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Skapa musik utifrån detta chakras inriktning</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Musiken kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Slutsatser)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Hämtningen misslyckades: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produkter)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Här ser du den faktiska fördelningen av sektorer för varje finger: klicka på ett finger så öppnas ett fönster.&lt;br&gt;&lt;br&gt;Klicka på palettknappen (uppe till vänster i fönstret) för att se råbilden i gråskala.&lt;br&gt;Det läget använder 256 nivåer och ger därför mycket mer information vid visuell analys än färgläget med bara 10 nivåer.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Den här fliken används för visuell bedömning av glöden för att hitta avvikande emissioner.&lt;br&gt;&lt;br&gt;Ljuset kring kroppsmodellen är inget fotografi: det är en projektion av sektorerna från alla tio fingerbilderna på de kroppszoner som sektorerna motsvarar, ritad i konstgjorda färger. Vänster och höger vy visar de två sidorna, mittvyn framsidan.&lt;br&gt;&lt;br&gt;Leta efter ställen där glöden är mycket smalare eller mycket bredare än runt resten av kroppen, efter luckor i konturen och efter enstaka ljusa fläckar. Håll muspekaren över en del av glöden för att se vilken fingersektor den kommer från; klicka på den för att öppna fingret.&lt;br&gt;&lt;br&gt;Talet i rubriken är framvyns energi i 10&lt;sup&gt;-2&lt;/sup&gt; joule. Fingrarnas råa gråskalebilder finns på fliken ”Fingrar”.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Programmet ”Yin–yang-balans” behandlar 12 energimeridianer utifrån traditionell kinesisk medicin (TKM).&lt;br&gt;&lt;br&gt;Varje meridian matas av sektorer i fingerbilderna: vänster hands sektorer ger meridianens vänstra sida, höger hands sektorer dess högra sida. Välj en meridian i listan för att se dess förlopp på kroppen, dess fingersektorer och dess beskrivning.&lt;br&gt;&lt;br&gt;För varje meridian anges två värden, inom parentes efter namnet och som de två rutorna framför det: energin (den vänstra rutan), medelenergin för dess sektorer i 10&lt;sup&gt;-2&lt;/sup&gt; joule, och balansen (den högra rutan), hur nära varandra energierna på dess vänstra och högra sida ligger; 100 % betyder lika.&lt;br&gt;&lt;br&gt;En meridian som bara har sektorer på en hand har ingen andra sida att jämföra med, så den visar ingen balans och dess högra ruta förblir tom.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>På den här fliken ser du integrala parametrar för hela skanningen. De finns för helskanningar och stresskanningar.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – nervsystemets spänning: ”Lugn” 0,0 till 2,0, ”Optimal” 2,0 till 3,0, ”Ökad” 3,0 till 4,0, ”Hög” 4,0 till 6,0, ”Mycket hög” 6,0 till 8,0, ”Överdriven” 8,0 till 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energi&lt;/b&gt; – hela kroppens energireserv: ”Låg” under 20, ”Sänkt” 20 till 40, ”Optimal” 40 till 60, ”Förhöjd” 60 till 80, ”Hög” över 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organbalans&lt;/b&gt; – hur jämnt de parade organens energi fördelas mellan vänster och höger sida: ”Mycket låg” under 40 %, ”Låg” 40 % till 70 %, ”Optimal” 70 % till 100 %.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organobalans, %&lt;/b&gt; – vilken sida som dominerar och hur starkt; negativa värden betyder vänster hand, positiva värden höger hand: ”Optimal” -5 till 5, ”Medel” 5 till 10, ”Hög” 10 till 15 åt båda hållen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Antal organ i obalans&lt;/b&gt; – hur många organ som har mer energi till vänster (vänster stapel) och till höger (höger stapel): ”Optimalt” upp till 5, ”Medel” 5 till 10, ”Högt” över 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Genomsnittlig obalansenergi&lt;/b&gt; – hur stor skillnaden mellan sidorna är, i 10&lt;sup&gt;-2&lt;/sup&gt; joule: ”Optimal” upp till 1,5, ”Medel” 1,5 till 2,3, ”Hög” över 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Värdet för varje organ och system bygger på glödens parameter Yta: förhållandet mellan kalibreringscylinderns glöd och fingrets glöd.&lt;br&gt;&lt;br&gt;Den vänstra cirkeln visar vänster hands sektorer, den högra cirkeln höger hands. Den gröna ringen är det optimala intervallet från -1 till 1; punkter innanför den är sänkta (under -1) eller låga (under -2), punkter utanför den förhöjda (över 1) eller höga (över 2). ”Visa optimalt ytdiagram” ritar det optimala intervallet som referens.&lt;br&gt;&lt;br&gt;En sektor som skiljer sig mycket mellan vänster och höger diagram visar en obalans i det organet eller systemet: jämför de två sidorna sektor för sektor. Skillnader som återkommer i flera skanningar betyder mer än en enstaka. Klicka på en sektor för att öppna dess fingerbild.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Värdet för varje organ och system bygger på parametern Energi (yta * intensitet * korrektionskoefficient).&lt;br&gt;&lt;br&gt;Värdena anges i 10&lt;sup&gt;-2&lt;/sup&gt; joule: upp till 2 låg, 2 till 4 sänkt, 4 till 6 optimal, 6 till 8 förhöjd, över 8 hög. Energireserven under diagrammet visar hur mycket energi kroppen har i reserv.&lt;br&gt;&lt;br&gt;Som i ytdiagrammet är den vänstra cirkeln vänster hand och den högra cirkeln höger hand; en sektor som skiljer sig mycket mellan de två visar en obalans i det organet eller systemet.&lt;br&gt;&lt;br&gt;”Visa ytdiagram” lägger ytvärdena över energivärdena. Sektorer vars energi ligger klart över vad deras yta antyder markeras gula, de som ligger klart under röda, övriga gröna.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Lista över organ och system som har sektorer på båda händerna. Lägg märke till de markerade staplarna och även till de högsta och lägsta staplarna, även om de inte är markerade.&lt;br&gt;Nedtonade staplar – obalans under 20 %, normalt.&lt;br&gt;Markerade staplar – obalans, betydande (över 20 %) energiskillnad mellan vänster och höger hand.&lt;br&gt;Tillfällig obalans kan uppstå i nästan vilket organ eller system som helst – det kan vara en normal anpassningsreaktion hos organismen på inre eller yttre processer och påverkan.&lt;br&gt;För tolkningen är det viktigt att se resultaten av flera skanningar av personen och hitta de staplar som ofta eller ständigt är i obalans.&lt;br&gt;Om en stapel till exempel bara är markerad i 1 av 4 skanningar är det troligen en tillfällig anpassning. Inget att oroa sig för.&lt;br&gt;Obalans över 40 % anses betydande även om den bara har uppmätts en gång. Det faktiska obalansvärdet finns på fliken ”Organenergi”.&lt;br&gt;&lt;i&gt;&lt;b&gt;Tips&lt;/b&gt;: Hitta högst 3 organ med störst obalans och koncentrera dig på dem.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Fullständig lista över organ och system med motsvarande energi- och balansnivåer.&lt;br&gt;Värdena är desamma som på fliken ”Balans” och i diagrammen ”Energireserv”, plus medelvärden för hela systemet.&lt;br&gt;Här kan du inte bara bedöma parametrarna energi och balans, utan även analysera glöden visuellt och se vilka sektorer som räknas med.&lt;br&gt;Den vänstra rutan visar energivärdet och den högra rutan balansvärdet. De faktiska värdena anges inom parentes direkt efter organets eller systemets namn i samma ordning.&lt;br&gt;I matsmältningssystemet har de flesta organ sektorer på bara en hand – därför saknar de parametern balans (den kan inte beräknas). För dessa organ ser du bara parametern energi.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Den här grafen beror på födelsedatumet, eftersom alla 3 biorytmer – fysisk, emotionell och intellektuell – beräknas från det datumet. Om inget födelsedatum har angetts på personkortet visas inte fliken ”Biorytmer” i skanningsresultaten.&lt;br&gt;&lt;br&gt;Varje cykel har sin egen längd (våglängd). Du kan välja de månader som du vill se prognosen för.&lt;br&gt;&lt;br&gt;Var uppmärksam på dagar då alla 3 cykler är i botten (hypofunktion). Sådana dagar kan vara en svår period för personen. Be personen vara extra försiktig under sådana dagar.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Energirapport)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Musiken kunde inte skapas: ljudet %1 saknas.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Musiken sparades i %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>V/H</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Lägsta energi</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Inget organ eller system har en energi under den optimala zonen.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Största obalans</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Inget parat organ skiljer sig med mer än %1 % mellan vänster och höger sida.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Inget organ är i obalans.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Antal organ i obalans: %1 på vänster sida, %2 på höger sida.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Inget parat organ eller system skiljer sig med mer än %1 % mellan vänster och höger sida.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Den här sessionen mättes offline och har inte analyserats: tjänsten beräknar resultaten när sessionen laddas upp. Till dess visas bara fingerbilderna.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Den här sessionen har inga analysresultat: de beräknas från alla tio fingrar, och %1 av dem mättes.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Den här sessionen har inga analysresultat: tjänsten har inte fått fram några ur fingerbilderna.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin–yang-balans</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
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
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Senaste skanningar</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Skicka...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Skicka till användare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrera efter datum</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrera efter typ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Klipp ut för att klistra in i ett annat personkort</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Klistra in mätning</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Lägg till en anteckning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Skriv för att ange text...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Ingen etikett</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Tom etikett</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Redigera etiketter...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ta bort mätningen?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Ange ANVÄNDARNAMNET för den %1-användare som mätningen ska skickas till.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fel när mätningen skickades.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ogiltigt användarnamn.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Mätningen har redan skickats.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Mätningen har skickats.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Anteckningen till mätningen från %1 är inte sparad.
Vill du spara den?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Det går inte att spara anteckningen till mätningen från %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fel vid inläsning av mätningsfilen.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Hämtningen misslyckades: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>dokumentet kom inte fram fullständigt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiskanningar</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Från användare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Mottagna skanningar</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Helskanning</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Enfingerskanning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Före-efter</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditationsskanning</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Ogiltigt returvärde.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Miljöserien för %1 som startade %2 laddades inte upp: %3 Den sparas och skickas igen vid nästa start.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Mätningstypen %1 är okänd.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Miljöserien för %1 som startade %2 spelades in under inloggningen %3. Den sparas och laddas upp när %3 loggar in.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportalternativ</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Välj minst en parameter och en sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Läser in bilder...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Ändra bildstorlek...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiera bild till urklipp</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Det går inte att infoga %1: det är ingen bild och som text större än %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Urinblåsa</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Urinblåsa (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Halsrygg</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Halsrygg (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Svanskota</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Svanskota (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Tjocktarm</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Tjocktarm (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Hjärta (W)</translation>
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
        <translation>Käke</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Käke (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Njure</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Njure (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Lever (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Ländrygg</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Ländrygg (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Lungor</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Lungor (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Nervsystem (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Korsben (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Magsäck</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Magsäck (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Bröstrygg</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Bröstrygg (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ta bort fingerbild</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Inre yta</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inre brus (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normaliserad yta</translation>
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
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Den yttre konturens yta</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Brusnivå</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Startvinkel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Slutvinkel</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Konturens startindex</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Konturens slutindex</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>H tumme</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>H pekfinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>H långfinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>H ringfinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>H lillfinger</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>V tumme</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>V pekfinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>V långfinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>V ringfinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>V lillfinger</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Höger tumme</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Höger pekfinger</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Höger långfinger</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Höger ringfinger</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Höger lillfinger</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Vänster tumme</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Vänster pekfinger</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Vänster långfinger</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Vänster ringfinger</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Vänster lillfinger</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Rapportalternativ</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Om Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin–yang-meridianer</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Organens och systemens funktionella tillstånd</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Slutsatser och rekommendationer</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Det går inte att öppna %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Det går inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Nästling djupare än %1 nivåer.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Toppelementet %1 är ett värde, inte en nod.</translation>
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
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Förhandsvisning av bild</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Antal pixlar</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Avbruten mätning</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Den avbrutna mätningen för %1 kunde inte behållas: %2. Den finns kvar och erbjuds igen vid nästa start.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>En avbruten miljöserie för %1 hittades (startad %2, inspelade värden: %3). Behålla den som offlinemätning för senare uppladdning, eller kasta den?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>En avbruten mätning för %1 hittades (startad %2, tagna fingrar: %3). Behålla den som offlinemätning för senare uppladdning, eller kasta den?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Ogiltigt returvärde</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etiketter [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Lägg till etiketter</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Lägg till etikett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ta bort etiketten?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Serien är kortare än intervallet: ingen etikett lades till.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Etikettintervall</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuter</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Svenska</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Teckenförklaring</translation>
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
        <translation>Mitt</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Logga in</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Kom ihåg mig</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Behöver du inte ansluta?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Arbeta offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Ta bort mitt konto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Du använder en gammal version av programmet %1. Uppdatera %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Tjänsten nekade inloggningen (fel %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Det går inte att initiera datakällan: tjänstens adress ”%1” är ogiltig (inställning %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Inloggningen avbröts.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Tjänsten svarade inte i tid. Försök igen senare.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-axel</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Manuell skala</translation>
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
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Avsluta</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Arkiv</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Det går inte att öppna %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Helskanning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mitt konto</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Spara felsökningsinformation...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottagna</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Ladda upp offlinemätningar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Inspelade videor</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Visa felsökningsinformation...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Justera enhet</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stoppa mätningen.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Det går inte att stänga under uppladdning.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Öppna fil...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-filer (*.gmd);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Spara felsökningsinformation</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-filer (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Sparar felsökningsinformation</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Ha tålamod. Det här kan ta en stund.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Det går inte att skriva felsökningsinformationen till %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>En ny version av %1 finns tillgänglig (&lt;b&gt;%2&lt;/b&gt;). Vill du hämta och installera den nu?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Uppdateringsprogrammet kunde inte startas. %1 fortsätter med den här versionen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Det går inte att öppna %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Felsökningsinformationen sparades i %1.</translation>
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
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Skriv ut allt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Spara till CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Spara markerat</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Spara markerat i ny fil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Skriv ut markerat</translation>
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
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Sätt etiketter i början och i slutet av påverkansområdena och bakgrundsområdena. Vid beräkningen bedöms den statistiska skillnaden mellan dessa områden. Lägg till en etikett med höger musknapp.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktiv / geopatogen stress</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Använd inte</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Bromsar drastiskt, suger ut energin</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Låg aktivitet</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Saktar ner ämnesomsättningen, lugnar</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normal aktivitet</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sömn, återhämtning av energi, vila</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Upprätthåller normal funktionell aktivitet</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hög aktivitet</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Arbete, idrottsaktiviteter</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivering av ämnesomsättningen</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Överaktivering, snabb utmattning</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Onormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Kaotiska förändringar i stressnivån</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Början</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Antal punkter</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Avvikelse S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Students t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitneys U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Miljöns aktivitetsnivå</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. enheter</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Typ av miljö</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Användning</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Påverkan på människan</translation>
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
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Skriv ut allt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Spara till CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Spara markerat</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Spara markerat i ny fil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Skriv ut markerat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Spela upp video</translation>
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
        <translation>aug</translation>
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
        <translation>Yta</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Ytavvikelse</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Medelyta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Psykodynamikens nivå</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamiska egenskaper</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominans av excitationsprocesser</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominans av hämningsprocesser</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Stabil psykodynamik. Nervsystemet är starkt: tillståndet är harmoniskt och stabilt, och troligen är personen nöjd med livet.&lt;br&gt;- Uppmärksamheten vilar på en uppgift och ett mål.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Rörlig psykodynamik. Personen är upptagen av flera energikrävande uppgifter samtidigt, av alltför många sådana, eller av några få viktiga uppgifter som drar uppmärksamheten åt olika håll.&lt;br&gt;- Även mental eller fysisk trötthet kan hindra personen från att koncentrera sig länge.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Instabil psykodynamik. Labiliteten är hög och nervsystemet svagt: personen är mycket nervös, mål och tankar hoppar från det ena till det andra.&lt;br&gt;- Oron är stor; dekoncentration eller panik är möjlig.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivån av individens självförverkligande.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitet i den sociala självuppfattningen, trivsel i den sociala miljön.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situationskontroll.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionell labilitet.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Beredskap att kommunicera.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans mellan medvetet och undermedvetet.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivån av intellektuell koncentration.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>En självsäker person med ett tydligt mål.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Ett behov av att visa eller bevisa sig för alltför många människor eller i alltför många saker.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Mycket osäker: orolig för hur andra ser på personen, eller i panik över förändringar i livet.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Avslappnad och tillitsfull; trivs i omgivningen, med ett tydligt mål.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Flera lika viktiga uppgifter ändrar hela tiden personens planer.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stress av en förlorad trygghetskänsla eller av genomgripande förändringar i livet.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>I frid: ingen kontroll behövs, eller bara kontroll av en bestämd situation.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Alltför många förändringar på en gång, eller slumpmässiga händelser väger tungt.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panik av en irrationell rädsla eller av ogynnsamma händelser utom kontroll.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Nöjd med den känslomässiga kontakten; uppmärksamheten riktas mot bestämda personer.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Ett rörligt temperament, eller flera känsloobjekt samtidigt.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Svår stress, panik eller ett instabilt psykoemotionellt tillstånd.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonisk: inget behov av att kommunicera, men heller ingen ovilja.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>En konflikt mellan behovet av att kommunicera och att inte vara redo för det.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>En stark konflikt mellan behovet av att kommunicera och att inte vara redo för det, ända till panik.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmoni och lugn; inga beslut som kräver intuition.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Oro för en fara som känns men inte kan lokaliseras, eller för alltför många störande saker.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Benägen för panikattacker; ett instabilt, oroligt tillstånd.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Full av kraft; intellektuella uppgifter saknas eller är tydligt avgränsade.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>En rörlig natur, eller flera lika viktiga intellektuella uppgifter.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Dekoncentration och tankspriddhet orsakad av stress, sjukdom eller substanser.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Nedstämd, eller så trött att andras åsikter inte längre spelar någon roll.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Utmattad: ingen kraft kvar att förbättra trivsel eller relationer.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Utmattad: situationskontroll är inte möjlig.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Trött, kanske nedstämd; känslor visas inte.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Mycket trött och inte redo att kommunicera.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>En irrationell rädsla för ett bestämt objekt, eller fixering vid ett beslut fattat utan underlag.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Mycket trött och oförmögen till intellektuellt arbete.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Ett behov av att bevisa något för sig själv eller för närstående.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Ett behov av trygghet för sig själv och sina nära, av ensamhet eller av fysisk beröring.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Ett behov av att leda och kontrollera inom familjen.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Känslorna riktas mot bestämda närstående.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Ett behov av att kommunicera bara med närstående eller om ett bestämt ämne.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Förutse händelser eller fatta beslut under osäkerhet i personliga frågor; intuitivt känna av en närstående.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Intellektuell koncentration för personliga syften.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Ett behov av att visa sig som specialist eller ledare i samhället.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Ett behov av en aktiv, vänlig atmosfär utanför hemmet, eller av miljöombyte.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Ett behov av att leda och kontrollera i samhället.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Arbete eller livsmål ägnat åt omsorg och kärlek till människor.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Ett behov av att kommunicera med omvärlden.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Förutse händelser eller fatta beslut under osäkerhet i arbetet eller i samhället.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Intellektuell koncentration för affärsmässiga eller samhälleligt viktiga syften.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hyperaktivitet och stark emotionell upphetsning.&lt;br&gt;- Monotont, koncentrerat arbete är inte möjligt nu.&lt;br&gt;- Intensiv fysisk aktivitet behövs för att lugna sig.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Kommer lätt och snabbt igång och passar för aktiva uppgifter.&lt;br&gt;- Koncentrerat intellektuellt arbete kräver en lugn miljö.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Ett starkt hämmat tillstånd: meditation eller djup koncentration, eller svår trötthet.&lt;br&gt;- Snabbt, aktivt arbete är inte möjligt nu.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Lagd för stillasittande, koncentrerat och noggrant arbete.&lt;br&gt;- Arbetar bäst i tystnad med få människor omkring sig.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Ett balanserat tillstånd.&lt;br&gt;- Klarar alla välbekanta uppgifter, aktivt eller koncentrerat.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibreringsdata saknas eller är inaktuella. Gör en kalibrering.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Lägg till etikett</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vänta. Utvärdering i bakgrunden.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Helskanning</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fläkt</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisk rengöring</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Rengör</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellips uppåt</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Enfingerskanning</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Välj finger att skanna</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera fingret på enhetens lins och tryck antingen på mellanslag eller klicka på &lt;b&gt;Skanna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skanningsserie</translation>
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
        <translation> sekunder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Enhetsinfo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Sätt in metallcylindern i enhetens linsfönster och klicka på &lt;b&gt;Starta&lt;/b&gt;. Rengör glasytorna med en torr trasa före kalibreringen.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Förhandsvisning av bild</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Lägg till en anteckning</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Det går inte att hitta din %1-enhet!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Anslut enheten till datorn nu.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibreringen misslyckades!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Kontrollera metallcylinderns position och kalibreringskabelns båda kontaktändar och försök igen. Kontakta din återförsäljare om meddelandet visas igen.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Ta ut metallcylinderinsatsen, ventilera området runt glaselektroden och sätt tillbaka metallcylinderinsatsen.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Nästa cykel startar om %n sekund</numerusform>
            <numerusform>Nästa cykel startar om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Dina resultat förbereds</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Ha tålamod. Det här kan ta en stund.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Fingrarna beräknas om</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Ny</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera föremålet på enhetens lins och tryck antingen på mellanslag eller klicka på &lt;b&gt;Skanna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Beräkning och visualisering är inte tillgängliga i offlineläge. Gör Corvane-skanningen offline och logga in i programmet %1 för att se resultaten.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Välj mapp med fingerbilder</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skanningen är klar. Klicka på &lt;b&gt;Analysera&lt;/b&gt; för att skicka in den.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Vänta %1 sekunder...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera följande finger på enhetens lins: &lt;b&gt;%1&lt;/b&gt;. Tryck sedan på mellanslag eller klicka på &lt;b&gt;Skanna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fel vid beräkning av data. Försök igen.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Stoppa mätningen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Byta aktuellt finger och beräkna om?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Ta bort fingerbilden?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Fläkt (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibreringen är klar.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Kameraemulatorn kan inte kalibreras: dess glöd följer inte effekten. En körning kontrollerar bara dess bilder mot de kalibreringsvärden som tjänsten ger för den.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Fingrarna som har tagits i den här mätningen är inte sparade än.
Vill du analysera mätningen innan du lämnar den?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Mätningen är inte klar än och kan därför inte analyseras: fingrarna som har tagits hittills går förlorade när du lämnar den.
Kasta dem och lämna mätningen?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Serien spelas fortfarande in och är inte sparad än.
Vill du stoppa den och spara det som har spelats in?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Serien tar fortfarande bilder, och de är inte sparade än.
Vill du stoppa den och behålla bilderna som har tagits hittills?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Fingrarna som har tagits i den här mätningen är inte sparade än.
Vill du behålla mätningen för senare uppladdning innan du lämnar den?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Mätningen är inte klar än, och fingrarna som har tagits hittills är inte sparade.
Vill du behålla dem som en offlinemätning för senare uppladdning?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Serien stoppades innan den hade registrerat något, så ingenting sparades.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Serien har inte registrerat något ännu, så det finns inget att spara.
Vill du stoppa den och lämna?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Serien har avslutats, så etiketten lades inte till.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analysera (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Tagna bilder: %1 av de %n som analysen behöver.</numerusform>
            <numerusform>Tagna bilder: %1 av de %n som analysen behöver.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Ny mätning</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlineläge</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Ange personens eller miljöns namn:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Ange namn, födelsedatum och kön för en befintlig användare exakt som uppgifterna står i ditt konto. Om uppgifter för en ny användare anges i fälten för ”Arbeta offline” skapas en ny profil automatiskt vid nästa inloggning.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Börja skriva text...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Välj typ av skanning:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Helskanning</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Enfingerskanning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importera gammalt format</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skanningen har sparats. Logga in i programmet och klicka på &lt;b&gt;Ladda upp&lt;/b&gt; för att se resultaten.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stoppa mätningen.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>finger</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp att spara bilderna i</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistik)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Hjärtats yin</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Lungornas yin</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Leverns yin</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Mjältens yin</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Njurarnas yin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Perikardiets yin</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Tunntarmens yang</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Tjocktarmens yang</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Gallblåsans yang</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Magsäckens yang</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Trippelvärmarens yang</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Urinblåsans yang</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Hjärta (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Njure</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Njure (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Lever (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Lungor</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Lungor (W)</translation>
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
        <translation>Urinvägssystem</translation>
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
        <translation>Element: Eld&lt;br /&gt;Styr:&lt;br /&gt;- Hjärt-kärlsystemet&lt;br /&gt;- Hjärnbarken&lt;br /&gt;- Hypotalamus och hypofys&lt;br /&gt;- Vegetativa organ&lt;br /&gt;- Svettning, luktsinne&lt;br /&gt;- Max 11–13; min 23–1&lt;!-- sep --&gt;Det styr blodcirkulationen, kärlen och sinnet. Obalanser visar sig som hjärtklappning, orolig sömn, ängslan och retlighet. I balans ger det glädje, klart tänkande och lugn.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Element: Metall&lt;br /&gt;Styr:&lt;br /&gt;- Andningsorganen&lt;br /&gt;- Hud och kroppsbehåring&lt;br /&gt;- Näsa och hals&lt;br /&gt;- Max 3–5; min 15–17&lt;!-- sep --&gt;Fysiska obalanser: hosta, andfåddhet, täta förkylningar, torr hud. Emotionella obalanser: sorg, saknad, tillbakadragenhet. I balans: djup andning, öppenhet och förmågan att släppa taget.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Element: Trä&lt;br /&gt;Styr:&lt;br /&gt;- Lever och gallproduktion&lt;br /&gt;- Muskler och senor&lt;br /&gt;- Ögon och syn&lt;br /&gt;- Max 1–3; min 13–15&lt;!-- sep --&gt;Fysiska obalanser: muskelspänningar, huvudvärk, problem med matsmältning och syn. Emotionella obalanser: ilska, irritation, frustration. I balans: flexibilitet, planering och beslutsamhet.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Element: Jord&lt;br /&gt;Styr:&lt;br /&gt;- Mjälte och bukspottkörtel&lt;br /&gt;- Matsmältning och upptag&lt;br /&gt;- Bindväv&lt;br /&gt;- Max 9–11; min 21–23&lt;!-- sep --&gt;Fysiska obalanser: svag matsmältning, trötthet, tyngdkänsla, svullnad. Emotionella obalanser: oro, grubblande. I balans: stabilitet, koncentration och omsorg.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Element: Vatten&lt;br /&gt;Styr:&lt;br /&gt;- Njurar och urinvägar&lt;br /&gt;- Skelett, tänder och hörsel&lt;br /&gt;- Fortplantningsorganen&lt;br /&gt;- Max 17–19; min 5–7&lt;!-- sep --&gt;Fysiska obalanser: smärta i ländryggen, kalla händer och fötter, trötthet, hörselproblem. Emotionella obalanser: rädsla, otrygghet. I balans: uthållighet, vilja och vitalitet.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Element: Eld&lt;br /&gt;Styr:&lt;br /&gt;- Skydd av hjärtat&lt;br /&gt;- Cirkulation och sexuell funktion&lt;br /&gt;- Känslomässiga relationer&lt;br /&gt;- Max 19–21; min 7–9&lt;!-- sep --&gt;Fysiska obalanser: tryck över bröstet, störd cirkulation. Emotionella obalanser: sårbarhet, svårigheter i relationer. I balans: värme, öppenhet och tillit.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Element: Eld&lt;br /&gt;Styr:&lt;br /&gt;- Tunntarm&lt;br /&gt;- Att skilja det rena från det orena&lt;br /&gt;- Axlar och nacke&lt;br /&gt;- Max 13–15; min 1–3&lt;!-- sep --&gt;Fysiska obalanser: uppblåsthet, dåligt upptag, smärta i axlar och nacke. Emotionella obalanser: förvirring, obeslutsamhet. I balans: klart omdöme och urskiljning.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Element: Metall&lt;br /&gt;Styr:&lt;br /&gt;- Tjocktarm&lt;br /&gt;- Utsöndring&lt;br /&gt;- Hud, näsa och tänder&lt;br /&gt;- Max 5–7; min 17–19&lt;!-- sep --&gt;Fysiska obalanser: förstoppning eller diarré, hudproblem, bihålebesvär. Emotionella obalanser: att hålla fast, envishet. I balans: att släppa taget och förnyelse.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Element: Trä&lt;br /&gt;Styr:&lt;br /&gt;- Gallblåsa och galla&lt;br /&gt;- Kroppens sidor och leder&lt;br /&gt;- Sömn&lt;br /&gt;- Max 23–1; min 11–13&lt;!-- sep --&gt;Fysiska obalanser: fettsmältning, huvudvärk vid tinningarna, stela leder. Emotionella obalanser: obeslutsamhet, agg. I balans: mod och gott omdöme.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Element: Jord&lt;br /&gt;Styr:&lt;br /&gt;- Magsäck&lt;br /&gt;- Aptit och matsmältning&lt;br /&gt;- Kroppens framsida&lt;br /&gt;- Max 7–9; min 19–21&lt;!-- sep --&gt;Fysiska obalanser: halsbränna, illamående, störd aptit. Emotionella obalanser: ängslan, missnöje. I balans: jordning och förnöjsamhet.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Element: Eld&lt;br /&gt;Styr:&lt;br /&gt;- Kroppstemperatur&lt;br /&gt;- Vätskebalans&lt;br /&gt;- Endokrin balans&lt;br /&gt;- Max 21–23; min 9–11&lt;!-- sep --&gt;Fysiska obalanser: frossa eller värme, svullnad, hormonella störningar. Emotionella obalanser: överväldigande, brist på harmoni. I balans: anpassningsförmåga och inre harmoni.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Element: Vatten&lt;br /&gt;Styr:&lt;br /&gt;- Urinblåsa&lt;br /&gt;- Rygg och ryggrad&lt;br /&gt;- Autonoma nervsystemet&lt;br /&gt;- Max 15–17&lt;!-- sep --&gt;Fysiska obalanser: ryggsmärta, täta urinträngningar, spänning längs ryggraden. Emotionella obalanser: rastlöshet, svartsjuka. I balans: uthållighet och lugn.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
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
        <translation>Sidstorlek</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Sidnummer</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Visa sidnummer</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Lodrät position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vågrät position</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Sidhuvud och sidfot</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Sidhuvud</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Sidfot</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 tum)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 tum</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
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
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energiskanning</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analys av energiskanning)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Fingrar och sektorer</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Markera minst ett alternativ</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Fingrar och sektorer</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Det går inte att öppna bilden %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Bilden anger %1 x %2 pixlar, fler än de %3 miljoner pixlar en bild får ha.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Bilden är skadad eller avkortad.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Allmänt&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Filnamn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Skapad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ändrad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Användarinfo&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Namn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kön&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Födelsedatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lägg till en anteckning&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Energifördelning</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Energicentra</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Listan är tom</translation>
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
        <translation>Inte tillräckligt med ledigt diskutrymme</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 behöver mer ledigt utrymme. Frigör diskutrymme genom att ta bort gamla eller onödiga filer.

Ledigt utrymme %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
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
        <translation>Fel</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Spara inte</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Återställ standard</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Välj...</translation>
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
        <translation>Fler...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Enheten är ansluten</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Enheten är frånkopplad</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Ansluter till värden</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Fjärranslutningen upprättades</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Fjärranslutningen stängdes</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Anslutningsfel: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Ställ in parametrar för bildbehandling...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Läser byte... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Skriver byte... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Relätjänsten på %1 gick inte att nå (%2). Kontrollera internetanslutningen och att ingen brandvägg eller proxy blockerar %3; nya försök följer.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>anslutningen stängdes</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Det går inte att skapa PDF-dokumentet.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Det går inte att skapa sidbilderna.</translation>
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
        <translation>Bildbredd</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Bildhöjd</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Behåll proportioner</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Ändra bildstorlek</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Det går inte att skriva %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV-filen kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Varje sekund</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Med %1 sekunders intervall</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Det går inte att skapa mätningen på servern, kontakta administratören.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Servern vägrade skapa mätningen (fel %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fel vid anslutning till servern.
Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Servern godtog inte fingerbilden (fel %1). Skanna fingret igen.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Det går inte att lagra fingerbilden i cachemappen.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Det går inte att skapa seriejournalen %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Videoinspelningen stoppades: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisk</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Det går inte att starta videoinspelningen: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Det går inte att slutföra videon: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Det går inte att skriva mätningen till %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Det går inte att skriva fingerbilden %1: %2. Fingret togs inte med; skanna det igen när det finns plats på disken.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Det går inte att skriva seriejournalen %1: %2. Serien startades inte.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Det går inte att skriva seriejournalen %1: %2. Serien stoppades; raderna som registrerats tidigare finns kvar.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Det går inte att skriva mätningen till %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Serien laddades inte upp: %1 Den sparas bland offlinemätningarna för senare uppladdning.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Bilden från kameran kunde inte analyseras, så inget registrerades. Kontrollera kamerans anslutning och skanna igen.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Mätningens journal %1 kan inte skrivas. Mätningen startade inte.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Mappen %1 innehåller inga bilder som den här sessionen kan importera.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Inte heller mätningens journal kunde rättas: efter en krasch kan den erbjudna mätningen skilja sig från den här.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Mätningens journal %1 kan inte skrivas. Fingret togs inte med; skanna det igen när det finns plats på disken.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Inte heller mätningens journal %1 kunde rättas, så inget mer skrivs i den och inget finger tas förrän den kan skrivas på nytt. Spara mätningen för att behålla de tagna fingrarna.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Välj från listan:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Vald enhet:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Enheten är inte ansluten för tillfället.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Välj en lämplig enhet</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Den första enheten som den här anslutningen hittar öppnas.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Valfri enhet</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ange mappnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Välj en giltig mapp</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Filen har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Mätningen kunde inte sparas; fönstret förblir öppet.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Klipp ut markerat?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Servern avvisade mätningen (kod %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Serverns svar kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fel vid anslutning till servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt användarnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Fel lösenord, försök igen.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Stora verktygsfältsikoner</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagramparametrar</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skalgradering</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Visa sekunder</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Visa punkter</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Etikettfärg</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Markeringsfärg</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Dela bild</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Fel vid delning.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Meddelandet har skickats.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Ange e-postadress</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Ange mottagarens e-postadress.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ogiltig e-postadress.</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>mätningen kan inte visas</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Fetstil</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Välj teckensnitt</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Datumintervall:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fysisk cykel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionell cykel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuell cykel</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Den här personen har även mätningar utanför detta intervall: den första %1, den sista %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Visa alla</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Mätningar före detta intervall: %n, den %1.</numerusform>
            <numerusform>Mätningar före detta intervall: %n, den %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Mätningar före detta intervall: %n, från %1 till %2.</numerusform>
            <numerusform>Mätningar före detta intervall: %n, från %1 till %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Mätningar efter detta intervall: %n, den %1.</numerusform>
            <numerusform>Mätningar efter detta intervall: %n, den %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Mätningar efter detta intervall: %n, från %1 till %2.</numerusform>
            <numerusform>Mätningar efter detta intervall: %n, från %1 till %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Justera enhet</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fel vid inläsning av filen %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Inte uppladdad</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uppladdad</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laddar upp...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offlinemätningar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Mätdata var felaktiga och kan inte beräknas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ta bort mätningen?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Fel när filen %1 sparades</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Det går inte att skriva fingerbilden %1. Mätningen förblir som den var.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Ingen mätning väntade på att laddas upp.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 av %2 mätningar uppladdade.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisk</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Helskanning</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Spänningsläge</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportera bildrutor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Vänta medan bildrutorna exporteras</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Totalt antal filer: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ledigt utrymme: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Välj en mapp att spara videon i</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fel vid export av bildrutor för filen ”%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Ta bort filen?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Bildrutorna sparades i mappen %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Välj en mapp att spara bildrutorna i</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-filer (*.gmd);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Det går inte att skriva %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Visa finger</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Visa sektorer</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Den inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi (K), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inre brus, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimal intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Histogramposition&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Svartnivå</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Urladdningsenergi</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Effektnivå</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Huvudvy</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinje</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Vinkel (grader)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>finger</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alla sektorer</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Inre kontur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Yttre kontur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Glödbredd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Spara fingerbild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Det går inte att skriva %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV-filen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Yta&lt;/b&gt; – mängden ljuskvanta som objektet genererar, i datorenheter (pixlar).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Yta (K)&lt;/b&gt; – förhållandet mellan ytan för glöden eller ORA-grammet och glödytan för kalibreringscylindern (för en sektor eller hela bilden).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normaliserad yta&lt;/b&gt; – förhållandet mellan ORA-grammets yta och den inre ovalens yta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitet&lt;/b&gt; – ljusemissionens genomsnittliga energi i datorenheter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Inre brus&lt;/b&gt; – mängden ljus inom ORA-grammets inre kontur – ett kännetecken på organismens aktivitet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energi&lt;/b&gt; – ljusets energi i 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energi (K)&lt;/b&gt; – energi korrigerad för sektorernas vinkelstorlek.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EK (entropikoefficient)&lt;/b&gt; – förhållandet mellan ORA-grammets yttre kontur och den inre konturen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FK (formkoefficient)&lt;/b&gt; – beräknas enligt formeln FK = aL&lt;sup&gt;2&lt;/sup&gt;/S, där L är längden på ORA-grammets yttre kontur och S är ORA-grammets yta.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normer för de beräknade parametrarna för en sektor eller hela bilden.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Visa loggar</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Sök framåt</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Sök bakåt</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Skiftlägeskänslig</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hela ord</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa allt</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Svartnivå [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Förstärkning [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Urladdningsenergi [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvens, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Effektnivå [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Lägg till person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Lägg till en anteckning</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Redigera person</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ta bort etiketten?</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Ingen webbläsare kunde öppna sidan. Öppna den här adressen själv:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Födelsedatumet %1 ligger efter i dag.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Ingen videospelare kunde öppna videon. Öppna filen själv:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Kontrollera att båda fingrarna är rätt placerade – bildernas storlekar skiljer sig för mycket.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Kontrollera att fingrarna (%1 och %2) trycks med samma kraft och i rätt position – bildernas storlekar skiljer sig för mycket.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Kontrollera trycket och den korrekta placeringen av fingrarna (%1) på elektroden. Den inskrivna ellipsen för tummen bör inte vara mindre än för de andra fingrarna.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Kontrollera trycket och den korrekta placeringen av pek-, lång- och ringfingret (%1) på elektroden. De inskrivna ellipserna bör vara nästan lika stora.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Kontrollera trycket och den korrekta placeringen av fingrarna (%1) på elektroden. Den inskrivna ellipsen för lillfingret bör inte vara större än för de andra fingrarna.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Kontrollera den blå linjens lodräta position för fingret/fingrarna (%1).</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>vänster och höger</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
</context>
</TS>
