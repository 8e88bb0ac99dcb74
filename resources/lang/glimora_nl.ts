<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> uur</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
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
        <translation>Orgaanbalans</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Orgaanonbalans, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Balans links</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Balans rechts</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Aantal organen in onbalans links</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Aantal organen in onbalans rechts</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Sterkte van organen in onbalans</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energiedominantie links</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energiedominantie rechts</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Aantal organen in onbalans, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Gemiddelde onbalansenergie,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Overmatig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Sterke dominantie van de linkerhand</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Gemiddelde dominantie van de linkerhand</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Gemiddelde dominantie van de rechterhand</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Sterke dominantie van de rechterhand</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Kan het instellingenbestand %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>de geschreven tekst is onvolledig; de schijf is mogelijk vol</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Debuginformatie weergeven</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Te openen metingsdocument</translation>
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
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>Er kan niet worden geschreven in de gegevensmap %1. Instellingen, het logboek, de caches en de onthouden aanmelding worden niet bewaard; het programma werkt zonder verder.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Uw wijzigingen gelden tot het programma wordt afgesloten. Ze worden opgeslagen bij de volgende wijziging of bij het sluiten van het programma, zodra het bestand kan worden geschreven.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Details van de energieweergave</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Beweeg de muis over een afbeelding van de energieweergave om een orgaan of systeem te selecteren.</translation>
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
        <translation>Voorkant</translation>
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
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Gebalanceerde weergave tonen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Beweeg de muis over een chakra om de beschrijving te zien</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Voor - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Na - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energieveld opslaan</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energieveld)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakra&apos;s)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Chakra&apos;s vergelijken</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Velden vergelijken</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alle systemen</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fysieke cyclus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionele cyclus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellectuele cyclus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Weergeven vanaf</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Scripteditor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Broncode</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Typ om een parameter te zoeken...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Alles uitvoeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Het metingsdocument %1 kon niet worden gelezen en wordt overgeslagen.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>De uitvoer is na %1 regels afgebroken.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Het document is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Script openen</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Script opslaan</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Kan &quot;%1&quot; niet openen</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Kan niet naar bestand &quot;%1&quot; schrijven</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Script gestopt: het liep langer dan %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Script gestopt.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Niet-afgevangen uitzondering op regel %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultaten voor %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fout bij het berekenen van de gegevens. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>De camera heeft niet op tijd geantwoord. Controleer de verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Verkeerde positie van de titanium cilinder.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Het apparaat kan niet worden gekalibreerd.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>De kalibratie is mislukt. Controleer de aansluiting van de kalibratiekabel en probeer het opnieuw. Neem contact op met uw lokale vertegenwoordiger als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Kan de kalibratiemeting %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Opname-instellingen</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Positie van de ellips</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sectoren tonen</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Positie van de ellips herstellen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Genormaliseerde oppervlakte</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inwendige ruis</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inwendige ruis, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrampositie</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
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
        <translation>Straal van het analysegebied</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Afbeelding ophalen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Geen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Persoonskaarten</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Persoonskaart toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filteren op label</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Meting plakken</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Geen label</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leeg label</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Labels bewerken...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Gebruiker &lt;b&gt;%1&lt;/b&gt; verwijderen?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Nummer van de chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Naam van de chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Naam van het centrum</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projectie op het fysieke niveau</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Trefwoorden</translation>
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
        <translation>Bijbehorend zintuig</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologische aspecten</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Lichamelijke aspecten</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Functionele uitingen</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effect van het werken met de chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternatieve kleur</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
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
        <translation>rood</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Uiteinde van de wervelkolom tussen anus en geslachtsdelen, perineumgebied</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>levenskracht, kracht, uithoudingsvermogen</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energie van de aarde</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>reukzin</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>veiligheid, voorzichtigheid, geduld</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>bijnieren, skelet, wervelkolom</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>bewegingsfuncties, uithoudingsvermogen</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>versterking van de immuniteit</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>voortplantingsorganen, bekkengebied</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm onder de navel, ter hoogte van het schaambeen</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>aantrekkingskracht, materiële creativiteit</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>levensenergie</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>smaak</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>passie, zelfwaardering, angst</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>spijsverteringsapparaat, darmen</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>seksuele kracht, wil tot vernietiging</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>spirituele groei</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>bijnieren, botten, tanden, nagels</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm boven de navel, zonnevlecht</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>wil, volharding, kracht, vastberadenheid</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moraliteit</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>zicht</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>zelfexpressie, zelfbevestiging</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>maag, alvleesklier, uitscheidingsklieren</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>coördinatie van bewegingen</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>versterking van de levenskracht</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>alvleesklier, lever, spijsverteringsstelsel</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>midden van de borstkas</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>liefde, vriendelijkheid, mededogen, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Lucht</translation>
    </message>
    <message>
        <source>love</source>
        <translation>liefde</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tastorganen</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>plichtsbesef, verantwoordelijkheid, empathie</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>hart- en vaatstelsel, bloedsomloop</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>liefde voor zichzelf en anderen</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>beheersing van gevoelens en emoties</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>hemelsblauw</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>basis van de hals, thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativiteit, harmonie, kalmte, zelfverwezenlijking</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Ether</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creativiteit</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>gehoor</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>emotie, inspiratie, schepping</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>ruggenmerg, keel, nek</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>ademhaling, zucht en het voortbrengen van klank</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>kalmte, zuiverheid, helderheid</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>schildklier, nek, keel, stem</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>het centrum van de hersenen, epifyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>wijsheid, wil</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>verstand, intuïtie</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuïtie</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>verstand, wil, intellect, logica</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>hersenen, hypofyse, hypothalamus</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>vermogen om visioenen te scheppen</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>het wezen der dingen begrijpen</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hypofyse en pijnappelklier</translation>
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
        <translation>kruin van het hoofd, schedeltop</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmische waarneming, bovenbewustzijn, eenheid</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>wil, bewustzijn, creativiteit</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>collectieve geest</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>spiritualiteit, wijsheid, verlichting</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>hersenen, pijnappelklier, huid</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>hoger abstract en filosofisch denken</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>verwerven van vermogens tot bovenbewustzijn</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hypothalamus, grote hersenen, rechterhersenhelft</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Zenuwcentrum %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centra van het autonome zenuwstelsel (AZS-centra)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; voortplantingsorganen, bekkengebied, benen, dikke darm, nieren, blaas.&lt;br&gt;&lt;b&gt;Psychologische aspecten:&lt;/b&gt; veiligheid, overleven, stabiliteit, geduld, materiële behoeften.&lt;br&gt;2. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; bijnieren, botten, tanden, nagels, dunne darm, onderrug.&lt;br&gt;&lt;b&gt;Psychologische aspecten:&lt;/b&gt; passie, zelfwaardering, angst, seksualiteit, relaties met anderen.&lt;br&gt;3. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; alvleesklier, lever, spijsverteringsstelsel, maag, galblaas, milt.&lt;br&gt;&lt;b&gt;Psychologische aspecten:&lt;/b&gt; zelfexpressie, zelfbevestiging, wil, persoonlijke kracht.&lt;br&gt;4. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; hart- en vaatstelsel, bloedsomloop, longen, thymus, armen.&lt;br&gt;&lt;b&gt;Lichamelijke aspecten:&lt;/b&gt; hartritme, bloeddruk, ademhaling.&lt;br&gt;5. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; schildklier, nek, keel, stem, bovenste luchtwegen.&lt;br&gt;&lt;b&gt;Psychologische aspecten:&lt;/b&gt; emotie, inspiratie, schepping, communicatie.&lt;br&gt;6. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; hypofyse en pijnappelklier, ogen, oren, neus.&lt;br&gt;&lt;b&gt;Psychologische aspecten:&lt;/b&gt; verstand, wil, intellect, logica, intuïtie.&lt;br&gt;7. &lt;b&gt;Aangestuurde organen en systemen:&lt;/b&gt; hypothalamus, grote hersenen, rechterhersenhelft, centraal zenuwstelsel.&lt;br&gt;&lt;b&gt;Psychologische aspecten:&lt;/b&gt; spiritualiteit, wijsheid, integriteit van de persoonlijkheid.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Psychosomatische benadering. Verband tussen de energetische toestand van de organen en de psychische toestand.&lt;br&gt;De grootte van een centrum in de grafiek toont zijn energie; de balans tussen het linker- en rechterdeel toont hoe gelijkmatig die energie wordt besteed.&lt;br&gt;De zones van de grafiek: grijs of groen – norm; geel – gemiddelde afwijking; rood – grote afwijking.&lt;br&gt;De linkerkant weerspiegelt het sociale leven (extraversie), de rechterkant het privéleven (introversie).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 – Rood&lt;/font&gt;&lt;br&gt;Extreme introversie: angst voor de toekomst, onzekerheid.&lt;br&gt;Extreme extraversie: hebzucht, streven naar materiële zekerheid.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 – Oranje&lt;/font&gt;&lt;br&gt;Extreme introversie: schuldgevoel, laag zelfbeeld.&lt;br&gt;Extreme extraversie: afhankelijkheid van genot en van de goedkeuring van anderen.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 – Geel&lt;/font&gt;&lt;br&gt;Extreme introversie: twijfel aan zichzelf, gebrek aan wilskracht.&lt;br&gt;Extreme extraversie: streven naar macht en controle.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 – Groen&lt;/font&gt;&lt;br&gt;Extreme introversie: eenzaamheid, afgesloten gevoelens.&lt;br&gt;Extreme extraversie: zelfopoffering, afhankelijkheid van relaties.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 – Lichtblauw&lt;/font&gt;&lt;br&gt;Extreme introversie: moeite om zich te uiten.&lt;br&gt;Extreme extraversie: praatzucht, het opdringen van de eigen mening.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 – Blauw&lt;/font&gt;&lt;br&gt;Extreme introversie: terugtrekken in de eigen ideeën.&lt;br&gt;Extreme extraversie: overdreven rationaliteit, wantrouwen tegenover de intuïtie.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 – Magenta&lt;/font&gt;&lt;br&gt;Extreme introversie: onthechting van de wereld.&lt;br&gt;Extreme extraversie: fanatisme, verlies van contact met de werkelijkheid.</translation>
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
        <translation>Uitlijning</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Gemiddelde energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Zenuwcentrum-info</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Chakra-info</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Naar anderen</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Sociaal leven</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Naar zichzelf</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Innerlijke emoties</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Geen energieveld</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Aangemaakt (duur)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Type meting</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curven</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammen</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolk</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Zeer laag&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Laag&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimaal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Hoog&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Zeer hoog&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische kenmerken</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamiek</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Uit de vergelijking verwijderen?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Laden... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergelijking %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Energiereserve</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Vergelijking %1 – curven</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Vergelijking %1 – diagrammen</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Vergelijking %1 – wolk</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energieveld vergelijken</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Vergelijkingsdiagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Velden vergelijken</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Vergelijking %1 – statistiek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Parameters vergelijken</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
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
        <translation>Midden</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie links</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie voorkant</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie rechts</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Uitlijning van de chakra&apos;s</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Uitlijning van de zenuwcentra</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Vergelijkingsrapport</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 wordt niet vergeleken: het document ervan is niet gedownload.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 wordt niet vergeleken: het document ervan kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 wordt niet vergeleken: het bevat geen reeks.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 wordt niet vergeleken: het is offline gemeten en niet geanalyseerd.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 wordt niet vergeleken: het heeft geen resultaten van een analyse.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 wordt vergeleken zonder: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 bevat geen afbeeldingen.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Om metingen te vergelijken, kiest u twee of meer metingen van hetzelfde type in een metingenlijst en drukt u daar op &quot;Vergelijken&quot;. Ze worden hier per type vermeld.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Voeg minstens nog één meting van dit type toe om ermee te vergelijken.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 is geen metingsdocument: het heeft geen knooppunt &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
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
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgaan</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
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
        <translation>Vormfactor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Vormfactor R</translation>
    </message>
    <message>
        <source>F</source>
        <translation>V</translation>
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
        <translation>De gegevensmap %1 wordt gebruikt door het programma dat als proces %2 draait. Deze start is eraan overgedragen.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>De gegevensmap %1 wordt gebruikt door het programma dat als proces %2 op %3 draait. Slechts één programma kan met een gegevensmap werken: sluit dat eerst.</translation>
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
        <translation>JJJJ</translation>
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
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ongefilterde afbeelding</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Midden van de afbeelding tonen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Genormaliseerde oppervlakte</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrampositie</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Gefilterd spectrum tonen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Verbinding maken... Even geduld.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinfo</translation>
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
        <translation>Ruisfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Afbeelding ophalen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameters lezen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Scanreeks</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Aantal afbeeldingen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niet verbonden)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Geen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Apparaatinformatie laden...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fout bij het laden van de gegevens</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum van ingebruikname</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum van de laatste opname</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum van de laatste kalibratie</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Totaal aantal scans</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Totaal aantal opnamen</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator aan</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Nalooptijd ventilator</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Vermogensniveau</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Voorloop</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Zwartniveau</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Bijsnijding links</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>De camera heeft de nieuwe parameters niet bevestigd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Er bestaat al een voorinstelling met deze naam.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Voorinstelling verwijderen?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Hart (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Nier</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Nier (W)</translation>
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
        <translation>Labels tonen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel tonen</translation>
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
        <translation>De afbeelding is geen PNG-afbeelding.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>De afbeelding geeft een grootte van %1 x %2 pixels op, meer dan een camerabeeld kan hebben.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>De afbeelding is beschadigd: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Verbonden met de elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Regelt</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbonden met de volgende organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Kenmerken van onbalans kunnen zijn</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Voor balans raadt Ayurveda aan</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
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
        <translation>lucht en ether (ruimte)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>beweging, waaronder ademhaling, bloedsomloop en zenuwimpulsen</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>dikke darm, hersenen, dijen, botten, nier, urineblaas, alvleesklier</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>angst, slapeloosheid, droge huid en spijsverteringsproblemen</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>warme en voedzame voeding, regelmaat en oefeningen die aarding en ontspanning bevorderen</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>vuur en water</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>spijsvertering, stofwisseling en energieproductie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>dunne darm, lever, milt, galblaas, nier, hart, alvleesklier</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>prikkelbaarheid, ontstekingen, verzuring en huidproblemen</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>verkoelende en kalmerende voeding, mindfulness en activiteiten die een rustige en beheerste toestand bevorderen</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>aarde en water</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structuur en smering in het lichaam</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>maag, longen, pericard, drievoudige verwarmer, urineblaas, alvleesklier</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>lusteloosheid, gewichtstoename, verstopping en ademhalingsproblemen</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>warme en lichte voeding, regelmatige beweging en activiteiten die stimuleren en verwarmen</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ayurveda, een oud geneeskundig systeem uit India, onderscheidt drie fundamentele energieën of dosha&apos;s: Vata, Pitta en Kapha. Elke dosha is een combinatie van twee van de vijf elementen en regelt eigen functies van lichaam en geest. Ieder mens wordt geboren met een unieke verhouding van de drie dosha&apos;s, de constitutie die Prakriti heet. Wanneer de dosha&apos;s van dit natuurlijke evenwicht afwijken, wordt de onbalans gezien als oorzaak van gezondheidsproblemen.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Dosha-info</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>De dienst heeft geen geldige gegevens verzonden.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Document bewerken</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Uitvullen</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Kan het document niet afdrukken.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Kan het PDF-document niet maken.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Het rapport is bewerkt.
Wilt u het als PDF opslaan voordat u het sluit?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Vingerafbeelding bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellips bewerken</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellips herstellen</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>De afbeelding is bewerkt.
Wilt u de wijzigingen opslaan?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offlinemeting bewerken</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Kan de vingerafbeelding %1 niet schrijven. De afbeelding blijft zoals ze was.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>De vingerafbeeldingen die u hebt bewerkt, zijn nog niet opgeslagen.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Kan het meetbestand %1 niet schrijven: %2
De bewerkte afbeeldingen blijven behouden: sla ze opnieuw op of sluit zonder op te slaan.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Stijl toepassen</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiescan</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimaal oppervlaktediagram tonen</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Orgaan</translation>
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
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zeer hoog</translation>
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
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Voor individuele muziek hebt u Tandrel nodig</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Gebalanceerde weergave tonen</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimaal energiediagram tonen</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Oppervlaktediagram tonen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Orgaanenergie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Energieniveaus</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Links-rechtsbalans (sympathisch – parasympathisch)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Orgaanenergie</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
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
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Beweeg de muis erover om de beschrijving te zien</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Voor individuele muziek hebt u Tandrel nodig (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Hoe te interpreteren?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energieveld opslaan</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energieveld)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(oppervlaktediagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energiediagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmes)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(orgaanenergie)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecteer een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(orgaanbalans)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Deze afbeeldingen konden niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Muziek opslaan</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muziek)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-bestanden (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Muziek maken op basis van de uitlijning van dit centrum</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Muziek maken op basis van de uitlijning van deze chakra</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>De muziek kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Conclusies)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Downloaden mislukt: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(producten)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Hier ziet u de werkelijke verdeling van de sectoren voor elke vinger: klik op een vinger en er verschijnt een venster.&lt;br&gt;&lt;br&gt;Klik op de paletknop (linksboven in het venster) om de ruwe afbeelding in grijstinten te zien.&lt;br&gt;Deze modus gebruikt 256 grijsniveaus en is daardoor voor visuele analyse veel informatiever dan de kleurenmodus met slechts 10 niveaus.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Dit tabblad dient voor de visuele beoordeling van de gloed, om afwijkende emissies te vinden.&lt;br&gt;&lt;br&gt;Het licht rond het lichaamsmodel is geen foto: het is een projectie van de sectoren van alle tien vingerafbeeldingen op de lichaamszones waar de sectoren voor staan, weergegeven in kunstmatige kleuren. De linker- en rechterweergave tonen de twee zijkanten, de middelste weergave de voorkant.&lt;br&gt;&lt;br&gt;Zoek naar plekken waar de gloed veel smaller of veel breder is dan rond de rest van het lichaam, naar onderbrekingen in de omtrek en naar losse heldere vlekken. Beweeg de muis over een deel van de gloed om te zien uit welke vingersector het komt; klik erop om die vinger te openen.&lt;br&gt;&lt;br&gt;Het getal in de titel is de energie van het vooraanzicht in 10&lt;sup&gt;-2&lt;/sup&gt; joule. De ruwe grijstintenafbeeldingen van de vingers staan op het tabblad &quot;Vingers&quot;.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Het programma &quot;Yin-yangbalans&quot; behandelt 12 energiemeridianen op basis van de Traditionele Chinese Geneeskunde (TCG).&lt;br&gt;&lt;br&gt;Elke meridiaan wordt gevoed door sectoren van de vingerafbeeldingen: de sectoren van de linkerhand vormen de linkerkant van de meridiaan, die van de rechterhand de rechterkant. Selecteer een meridiaan in de lijst om het verloop over het lichaam, de vingersectoren en de beschrijving te zien.&lt;br&gt;&lt;br&gt;Voor elke meridiaan worden twee waarden gegeven, tussen haakjes na de naam en als de twee vierkantjes ervoor: de energie (het linkervierkantje), de gemiddelde energie van de sectoren in 10&lt;sup&gt;-2&lt;/sup&gt; joule, en de balans (het rechtervierkantje), hoe dicht de energieën van de linker- en rechterkant bij elkaar liggen; 100% betekent gelijk.&lt;br&gt;&lt;br&gt;Een meridiaan met sectoren op slechts één hand heeft geen tweede kant om mee te vergelijken; hij toont dus geen balans en zijn rechtervierkantje blijft leeg.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Op dit tabblad ziet u de integrale parameters van de hele scan. Ze zijn beschikbaar voor volledige scans en voor stressscans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – de spanning van het zenuwstelsel: &quot;Rustig&quot; 0,0 tot 2,0, &quot;Optimaal&quot; 2,0 tot 3,0, &quot;Verhoogd&quot; 3,0 tot 4,0, &quot;Hoog&quot; 4,0 tot 6,0, &quot;Zeer hoog&quot; 6,0 tot 8,0, &quot;Overmatig&quot; 8,0 tot 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energie&lt;/b&gt; – de energiereserve van het hele lichaam: &quot;Laag&quot; onder 20, &quot;Verlaagd&quot; 20 tot 40, &quot;Optimaal&quot; 40 tot 60, &quot;Verhoogd&quot; 60 tot 80, &quot;Hoog&quot; boven 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Orgaanbalans&lt;/b&gt; – hoe gelijkmatig de energie van de gepaarde organen tussen links en rechts is verdeeld: &quot;Zeer laag&quot; onder 40%, &quot;Laag&quot; 40% tot 70%, &quot;Optimaal&quot; 70% tot 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Orgaanonbalans, %&lt;/b&gt; – welke kant overheerst en hoe sterk; negatieve waarden betekenen de linkerhand, positieve waarden de rechterhand: &quot;Optimaal&quot; -5 tot 5, &quot;Gemiddeld&quot; 5 tot 10, &quot;Hoog&quot; 10 tot 15 in beide richtingen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Aantal organen in onbalans&lt;/b&gt; – hoeveel organen links (linkerbalk) en rechts (rechterbalk) meer energie hebben: &quot;Optimaal&quot; tot 5, &quot;Gemiddeld&quot; 5 tot 10, &quot;Hoog&quot; boven 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Gemiddelde onbalansenergie&lt;/b&gt; – hoe groot het verschil tussen de kanten is, in 10&lt;sup&gt;-2&lt;/sup&gt; joule: &quot;Optimaal&quot; tot 1,5, &quot;Gemiddeld&quot; 1,5 tot 2,3, &quot;Hoog&quot; boven 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>De waarde voor elk orgaan en systeem is gebaseerd op de parameter Oppervlakte van de gloed: de verhouding tussen de gloed van de kalibratiecilinder en die van de vinger.&lt;br&gt;&lt;br&gt;De linkercirkel toont de sectoren van de linkerhand, de rechtercirkel die van de rechterhand. De groene ring is het optimale bereik van -1 tot 1; punten binnen de ring zijn verlaagd (onder -1) of laag (onder -2), punten erbuiten verhoogd (boven 1) of hoog (boven 2). &quot;Optimaal oppervlaktediagram tonen&quot; tekent het optimale bereik als referentie.&lt;br&gt;&lt;br&gt;Een sector die sterk verschilt tussen het linker- en het rechterdiagram wijst op een onbalans van dat orgaan of systeem: vergelijk de twee kanten sector voor sector. Verschillen die in meerdere scans terugkomen, wegen zwaarder dan één enkel verschil. Klik op een sector om de bijbehorende vingerafbeelding te openen.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>De waarde voor elk orgaan en systeem is gebaseerd op de parameter Energie (oppervlakte * intensiteit * correctiecoëfficiënt).&lt;br&gt;&lt;br&gt;De waarden zijn in 10&lt;sup&gt;-2&lt;/sup&gt; joule: tot 2 laag, 2 tot 4 verlaagd, 4 tot 6 optimaal, 6 tot 8 verhoogd, boven 8 hoog. De energiereserve onder het diagram geeft aan hoeveel energie het lichaam in reserve heeft.&lt;br&gt;&lt;br&gt;Net als bij het oppervlaktediagram is de linkercirkel de linkerhand en de rechtercirkel de rechterhand; een sector die sterk verschilt tussen beide wijst op een onbalans van dat orgaan of systeem.&lt;br&gt;&lt;br&gt;&quot;Oppervlaktediagram tonen&quot; legt de oppervlaktewaarden over de energiewaarden. Sectoren waarvan de energie duidelijk hoger is dan hun oppervlakte doet verwachten, worden geel gemarkeerd, die duidelijk lager rood, de overige groen.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Lijst van organen en systemen die sectoren op beide handen hebben. Let op de gemarkeerde kolommen en ook op de hoogste en laagste kolommen, ook als die niet gemarkeerd zijn.&lt;br&gt;Gedimde kolommen – onbalans onder 20%, normaal.&lt;br&gt;Gemarkeerde kolommen – onbalans, een aanzienlijk (meer dan 20%) energieverschil tussen linker- en rechterhand.&lt;br&gt;Tijdelijke onbalans kan bij bijna elk orgaan of systeem optreden – het kan een normale aanpassingsreactie van het organisme zijn op interne of externe processen en invloeden.&lt;br&gt;Voor de interpretatie is het belangrijk de resultaten van meerdere scans van dezelfde persoon te bekijken en de kolommen te vinden die vaak of voortdurend in onbalans zijn.&lt;br&gt;Is een kolom bijvoorbeeld slechts in 1 van de 4 scans gemarkeerd, dan gaat het waarschijnlijk om een tijdelijke aanpassing. Geen reden tot zorg.&lt;br&gt;Een onbalans van meer dan 40% wordt als aanzienlijk beschouwd, ook als die maar één keer is gemeten. De werkelijke onbalanswaarde staat op het tabblad &quot;Orgaanenergie&quot;.&lt;br&gt;&lt;i&gt;&lt;b&gt;Tip&lt;/b&gt;: zoek maximaal 3 organen met de grootste onbalans en concentreer u daarop.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Volledige lijst van organen en systemen met de bijbehorende energie- en balansniveaus.&lt;br&gt;De waarden zijn dezelfde als op het tabblad &quot;Balans&quot; en in de diagrammen &quot;Energiereserve&quot;, aangevuld met gemiddelde waarden voor het hele systeem.&lt;br&gt;Hier kunt u niet alleen de parameters energie en balans beoordelen, maar ook de gloed visueel analyseren en zien welke sectoren in aanmerking worden genomen.&lt;br&gt;Het linkervierkantje staat voor de energiewaarde, het rechtervierkantje voor de balanswaarde. De werkelijke waarden staan in dezelfde volgorde tussen haakjes direct na de naam van het orgaan of systeem.&lt;br&gt;In het spijsverteringsstelsel hebben de meeste organen alleen sectoren op één hand – daarom hebben ze geen balansparameter (die kan niet worden berekend). Voor deze organen ziet u alleen de energieparameter.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Deze grafiek hangt af van de geboortedatum, omdat alle 3 bioritmes – fysiek, emotioneel en intellectueel – vanaf deze datum worden berekend. Als er geen geboortedatum aan de persoonskaart is toegewezen, ziet u het tabblad &quot;Bioritmes&quot; niet in de scanresultaten.&lt;br&gt;&lt;br&gt;Elke cyclus heeft een eigen lengte (golflengte). U kunt de maanden kiezen waarvoor u de voorspelling wilt zien.&lt;br&gt;&lt;br&gt;Let op de dagen waarop alle 3 cycli op hun laagste punt staan (hypofunctie). Die dagen kunnen een moeilijke periode voor de persoon zijn. Vraag de persoon om op zulke dagen voorzichtiger te zijn.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Energierapport)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>De muziek kon niet worden gemaakt: het geluid %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>De muziek is opgeslagen in %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>L/R</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Laagste energie</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Geen enkel orgaan of systeem heeft een energie onder de optimale zone.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Grootste onbalans</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Geen enkel gepaard orgaan verschilt meer dan %1% tussen de linker- en de rechterkant.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Geen enkel orgaan is in onbalans.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Aantal organen in onbalans: %1 aan de linkerkant, %2 aan de rechterkant.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Geen enkel gepaard orgaan of systeem verschilt meer dan %1% tussen de linker- en de rechterkant.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Deze sessie is offline gemeten en niet geanalyseerd: de dienst berekent de resultaten wanneer de sessie wordt geüpload. Tot dan worden alleen de vingerbeelden getoond.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Deze sessie heeft geen analyseresultaten: die worden uit alle tien vingers afgeleid, en daarvan zijn er %1 gemeten.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Deze sessie heeft geen analyseresultaten: de dienst heeft er geen uit de vingerbeelden afgeleid.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin-yangbalans</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiaan</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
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
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Aangemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Aangemaakt</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Laatste scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Naar gebruiker verzenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filteren op datum</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filteren op type</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Knippen om in een andere persoonskaart te plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Meting plakken</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Typ om tekst in te voeren...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Geen label</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leeg label</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Labels bewerken...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Meting verwijderen?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Voer de gebruikersnaam in van de %1-gebruiker naar wie de meting moet worden verzonden.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fout bij het verzenden van de meting.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ongeldige gebruikersnaam.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Meting is al verzonden.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>De meting is verzonden.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>De notitie bij de meting van %1 is niet opgeslagen.
Wilt u deze opslaan?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Kan de notitie bij de meting van %1 niet opslaan: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Aangemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Aangemaakt</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fout bij het laden van het metingsbestand.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Downloaden mislukt: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>het document is niet volledig aangekomen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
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
        <translation>Van gebruiker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Aangemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Aangemaakt</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Ontvangen scans</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Eenvingerscan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Voor-na</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditatiescan</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Ongeldige retourwaarde.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>De omgevingsreeks van %1, gestart op %2, is niet geüpload: %3 Ze blijft bewaard en wordt bij de volgende start opnieuw verzonden.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Het metingstype %1 is onbekend.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>De omgevingsreeks van %1, gestart %2, is opgenomen onder de login %3. Deze blijft bewaard en wordt geüpload wanneer %3 zich aanmeldt.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportopties</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selecteer minstens één parameter en één sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Afbeeldingen laden...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Afbeeldingsgrootte wijzigen...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Afbeelding naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecteer een afbeelding</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>%1 kan niet worden ingevoegd: het is geen afbeelding en als tekst groter dan %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Blaas</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Blaas (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Halswervelkolom</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Halswervelkolom (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Stuitbeen</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Stuitbeen (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Dikke darm</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Dikke darm (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Hart (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Hormoonstelsel</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Hormoonstelsel (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Immuunsysteem (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Kaak</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Kaak (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Nier</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Nier (W)</translation>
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
        <translation>Lendenwervelkolom</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Lendenwervelkolom (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Longen</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Longen (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Zenuwstelsel (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Heiligbeen (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Maag</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Maag (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Borstwervelkolom</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Borstwervelkolom (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Vingerafbeelding verwijderen</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlakte (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Binnenoppervlakte</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inwendige ruis</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inwendige ruis (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Genormaliseerde oppervlakte</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>VC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Oppervlakte van de buitencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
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
        <translation>Ruisniveau</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Beginhoek</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Eindhoek</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlakte (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Beginindex van de contour</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Eindindex van de contour</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>R. duim</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>R. wijsvinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>R. middelvinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>R. ringvinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>R. pink</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>L. duim</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>L. wijsvinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>L. middelvinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>L. ringvinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>L. pink</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Rechterduim</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Rechterwijsvinger</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Rechtermiddelvinger</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Rechterringvinger</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Rechterpink</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Linkerduim</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Linkerwijsvinger</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Linkermiddelvinger</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Linkerringvinger</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Linkerpink</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Rapportopties</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Over Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin-yangmeridianen</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Functionele toestand van organen en systemen</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Conclusies en aanbevelingen</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Nesting dieper dan %1 niveaus.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Het element op het hoogste niveau %1 is een waarde, geen knooppunt.</translation>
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
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Aantal pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Onderbroken meting</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>De onderbroken meting van %1 kon niet worden bewaard: %2. Ze blijft staan en wordt bij de volgende start opnieuw aangeboden.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Er is een onderbroken omgevingsreeks van %1 gevonden (gestart %2, opgenomen waarden: %3). Bewaren als offline meting om later te uploaden, of verwijderen?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Er is een onderbroken meting van %1 gevonden (gestart %2, opgenomen vingers: %3). Bewaren als offline meting om later te uploaden, of verwijderen?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Ongeldige retourwaarde</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Labels [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Labels toevoegen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Label verwijderen?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>De reeks is korter dan het interval: er is geen label toegevoegd.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Labelinterval</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Nederlands</translation>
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
        <translation>Midden</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Inloggen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Onthoud mij</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Geen verbinding nodig?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline werken</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mijn account verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>U gebruikt een oude versie van de %1-software. Werk uw %1 bij.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>De dienst heeft het inloggen geweigerd (fout %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Kan de gegevensbron niet initialiseren: het adres van de dienst &quot;%1&quot; is ongeldig (instelling %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Het inloggen is geannuleerd.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>De dienst heeft niet op tijd geantwoord. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-as</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Handmatige schaal</translation>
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
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Afsluiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Bestand</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mijn account</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Debuginformatie opslaan...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offlinemetingen uploaden</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Opgenomen video&apos;s</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Debuginformatie weergeven...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Apparaat afstemmen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stop de meting.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Kan niet sluiten tijdens het uploaden.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Bestand openen...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-bestanden (*.gmd);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Debuginformatie opslaan</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-bestanden (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Debuginformatie wordt opgeslagen</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Even geduld. Dit kan enkele ogenblikken duren.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Kan de debuginformatie niet naar %1 schrijven.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar (&lt;b&gt;%2&lt;/b&gt;). Wilt u deze nu downloaden en installeren?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Het updateprogramma kon niet worden gestart. %1 gaat verder met deze versie.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Kan %1 niet openen</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>De debuginformatie is opgeslagen in %1.</translation>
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
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Selectie opslaan</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Selectie opslaan in nieuw bestand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Selectie afdrukken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Plaats labels aan het begin en aan het einde van de invloedsgebieden en de achtergrondgebieden. Bij de berekening wordt het statistische verschil tussen deze gebieden bepaald. Gebruik de rechtermuisknop om een label toe te voegen.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactief / geopathogene stress</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Niet gebruiken</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Remt drastisch af, zuigt energie weg</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Lage activiteit</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditatie</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Vertraging van de stofwisseling, tot rust komen</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normale activiteit</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Slaap, herstel van energie, ontspanning</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Behoud van normale functionele activiteit</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hoge activiteit</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Werk, sportactiviteiten</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activering van de stofwisseling</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperactief</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Overactivering, snelle uitputting</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormaal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotische schommelingen van het stressniveau</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Aantal punten</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Afwijking S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>T-toets van Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney-U-toets</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Activiteitsniveau van de omgeving</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. eenheden</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Type omgeving</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Invloed op de mens</translation>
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
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Selectie opslaan</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Selectie opslaan in nieuw bestand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Selectie afdrukken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolk</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video afspelen</translation>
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
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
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
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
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
        <translation>Oppervlakteafwijking</translation>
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
        <translation>Gemiddelde oppervlakte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Het niveau van psychodynamiek</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische kenmerken</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Overheersing van prikkelingsprocessen</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Overheersing van remmingsprocessen</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Stabiele psychodynamiek. Het zenuwstelsel is sterk: de toestand is harmonieus en stabiel, en zeer waarschijnlijk is de persoon tevreden met het leven.&lt;br&gt;- De aandacht rust op één taak en één doel.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Beweeglijke psychodynamiek. De persoon is bezig met meerdere energievretende taken tegelijk, met te veel ervan, of met enkele belangrijke taken die de aandacht alle kanten op trekken.&lt;br&gt;- Ook geestelijke of lichamelijke vermoeidheid kan de persoon beletten zich lang te concentreren.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Instabiele psychodynamiek. De labiliteit is hoog en het zenuwstelsel zwak: de persoon is erg nerveus, doelen en gedachten springen van het een naar het ander.&lt;br&gt;- De onrust is groot; deconcentratie of paniek is mogelijk.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Het niveau van zelfverwezenlijking van het individu.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabiliteit van de sociale zelfwaarneming, het comfort van de sociale omgeving.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situationele controle.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionele labiliteit.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Bereidheid tot communicatie.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Evenwicht tussen bewust en onderbewust.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Het niveau van intellectuele concentratie.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Een zelfverzekerd persoon met een duidelijk doel.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Behoefte om zich te tonen of te bewijzen aan te veel mensen of in te veel dingen.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Zeer onzeker: bezorgd over hoe anderen de persoon zien, of in paniek door veranderingen in het leven.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Ontspannen en vol vertrouwen; voelt zich prettig in de omgeving, met een duidelijk doel.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Meerdere even belangrijke taken veranderen steeds de plannen van de persoon.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stress door een verloren gevoel van veiligheid of door ingrijpende veranderingen in het leven.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>In rust: er is geen controle nodig, of alleen de controle van één bepaalde situatie.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Te veel veranderingen tegelijk, of toevallige gebeurtenissen wegen zwaar.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Paniek door een irrationele angst of door ongunstige gebeurtenissen buiten eigen controle.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Tevreden met het emotionele contact; de aandacht gaat naar bepaalde mensen.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Een beweeglijk temperament, of meerdere objecten van emotie tegelijk.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Ernstige stress, paniek of een instabiele psycho-emotionele toestand.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonieus: geen behoefte om te communiceren, maar ook geen onwil.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Een conflict tussen de behoefte om te communiceren en er niet klaar voor zijn.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Een sterk conflict tussen de behoefte om te communiceren en er niet klaar voor zijn, tot aan paniek toe.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmonie en rust; geen beslissingen die intuïtie vragen.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Onrust door een gevaar dat wordt gevoeld maar niet kan worden gelokaliseerd, of door te veel verontrustende zaken.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Vatbaar voor paniekaanvallen; een instabiele, angstige toestand.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Vol kracht; intellectuele taken ontbreken of zijn duidelijk omschreven.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Een beweeglijk karakter, of meerdere even belangrijke intellectuele taken.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Deconcentratie en verstrooidheid door stress, ziekte of middelen.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Neerslachtig, of zo moe dat de mening van anderen er niet meer toe doet.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Uitgeput: geen kracht meer om comfort of relaties te verbeteren.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Uitgeput: situationele controle is niet mogelijk.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Moe, misschien neerslachtig; emoties worden niet getoond.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Zeer moe en niet bereid om te communiceren.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Een irrationele angst voor een bepaald object, of fixatie op een beslissing die zonder gegevens is genomen.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Zeer moe en niet in staat tot intellectueel werk.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Behoefte om iets te bewijzen aan zichzelf of aan naasten.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Behoefte aan geborgenheid voor zichzelf en dierbaren, aan eenzaamheid of aan lichamelijk contact.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Behoefte om binnen het gezin te leiden en te controleren.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Gevoelens gaan uit naar bepaalde naasten.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Behoefte om alleen met naasten of over een bepaald onderwerp te communiceren.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Gebeurtenissen voorzien of beslissen in onzekerheid in persoonlijke zaken; een naaste intuïtief aanvoelen.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Intellectuele concentratie voor persoonlijke doelen.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Behoefte om zich in de maatschappij te tonen als specialist of leider.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Behoefte aan een actieve, vriendelijke sfeer buitenshuis, of aan een andere omgeving.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Behoefte om in de maatschappij te leiden en te controleren.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Werk of levensdoel gewijd aan zorg en liefde voor mensen.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Behoefte om met de maatschappij te communiceren.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Gebeurtenissen voorzien of beslissen in onzekerheid op het werk of in de maatschappij.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Intellectuele concentratie voor zakelijke of maatschappelijk belangrijke doelen.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hyperactiviteit en sterke emotionele opwinding.&lt;br&gt;- Eentonig, geconcentreerd werk is nu niet mogelijk.&lt;br&gt;- Intensieve lichamelijke activiteit is nodig om tot rust te komen.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Komt gemakkelijk en snel in actie en is geschikt voor actieve taken.&lt;br&gt;- Geconcentreerd intellectueel werk vraagt een rustige omgeving.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Een sterk geremde toestand: meditatie of diepe concentratie, of ernstige vermoeidheid.&lt;br&gt;- Snel, actief werk is nu niet mogelijk.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Neigt tot zittend, geconcentreerd en nauwgezet werk.&lt;br&gt;- Werkt het best in stilte met weinig mensen in de buurt.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Een evenwichtige toestand.&lt;br&gt;- Kan elke vertrouwde taak aan, actief of geconcentreerd.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibratiegegevens ontbreken of zijn verouderd. Voer een kalibratie uit.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Even geduld. Verwerking op de achtergrond.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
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
        <translation>Ellips omhoog</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Eenvingerscan</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selecteer de vinger die u wilt scannen</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats uw vinger op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanreeks</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Plaats de metalen cilinder in het lensvenster van het apparaat en klik op &lt;b&gt;Starten&lt;/b&gt;. Reinig vóór de kalibratie de glasoppervlakken met een droge doek.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Uw %1-apparaat is niet gevonden!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Sluit het apparaat nu aan op uw computer.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibratie mislukt!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Controleer de positie van de metalen cilinder en beide contactuiteinden van de kalibratiekabel en probeer het opnieuw. Neem contact op met uw dealer als dit bericht opnieuw verschijnt.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Neem het metalen cilinderinzetstuk eruit, ventileer de ruimte rond de glaselektrode en plaats het metalen cilinderinzetstuk terug.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>De volgende cyclus begint over %n seconde</numerusform>
            <numerusform>De volgende cyclus begint over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Uw resultaten worden voorbereid</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Even geduld. Dit kan enkele ogenblikken duren.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Vingers opnieuw berekenen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibreren</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats het object op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Berekening en weergave zijn niet beschikbaar in de offlinemodus. Voer de Corvane-scan offline uit en log in op de %1-software om de resultaten te bekijken.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selecteer de map met vingerafbeeldingen</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan voltooid. Klik op &lt;b&gt;Analyseren&lt;/b&gt; om in te dienen.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Even %1 seconden geduld...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats de volgende vinger op de lens van het apparaat: &lt;b&gt;%1&lt;/b&gt;. Druk daarna op de spatiebalk of klik op &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fout bij het berekenen van de gegevens. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Meting stoppen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Huidige vinger wijzigen en opnieuw berekenen?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Vingerafbeelding verwijderen?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibratie voltooid.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>De camera-emulator kan niet worden gekalibreerd: zijn gloed volgt het vermogen niet. Een run controleert alleen zijn beelden aan de hand van de kalibratiewaarden die de dienst ervoor geeft.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>De vingers die in deze meting zijn vastgelegd, zijn nog niet opgeslagen.
Wilt u de meting analyseren voordat u deze verlaat?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>De meting is nog niet compleet en kan daarom niet worden geanalyseerd: de tot nu toe vastgelegde vingers gaan verloren als u deze verlaat.
Deze verwerpen en de meting verlaten?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>De reeks wordt nog opgenomen en is nog niet opgeslagen.
Wilt u de reeks stoppen en opslaan wat is opgenomen?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>De reeks maakt nog beelden, en die zijn nog niet opgeslagen.
Wilt u de reeks stoppen en de tot nu toe gemaakte beelden bewaren?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>De vingers die in deze meting zijn vastgelegd, zijn nog niet opgeslagen.
Wilt u de meting bewaren om later te uploaden voordat u deze verlaat?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>De meting is nog niet volledig, en de tot nu toe vastgelegde vingers zijn niet opgeslagen.
Wilt u ze bewaren als offlinemeting om later te uploaden?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>De serie is gestopt voordat er iets was opgenomen, dus er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>De serie heeft nog niets opgenomen, dus er is niets om op te slaan.
Wilt u de serie stoppen en afsluiten?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>De serie is afgelopen, dus het label is niet toegevoegd.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analyseren (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Gemaakte afbeeldingen: %1 van de %n die de analyse nodig heeft.</numerusform>
            <numerusform>Gemaakte afbeeldingen: %1 van de %n die de analyse nodig heeft.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nieuwe meting</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlinemodus</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Voer de naam van de persoon of de omgeving in:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Voer naam, geboortedatum en geslacht van een bestaande gebruiker exact zo in als ze in uw account staan. Als er voor een nieuwe gebruiker gegevens in de velden van &quot;Offline werken&quot; worden ingevoerd, wordt bij de volgende keer inloggen automatisch een nieuw profiel aangemaakt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Begin met typen...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Kies het type scan:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Eenvingerscan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Oud formaat importeren</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>De scan is opgeslagen. Log in op de software en klik op &lt;b&gt;Uploaden&lt;/b&gt; om de resultaten te bekijken.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stop de meting.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>vinger</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecteer een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiek)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin van het hart</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin van de longen</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin van de lever</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin van de milt</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin van de nieren</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin van het pericard</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang van de dunne darm</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang van de dikke darm</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang van de galblaas</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang van de maag</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang van de drievoudige verwarmer</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang van de blaas</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Hart (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Nier</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Nier (W)</translation>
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
        <translation>Longen</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Longen (W)</translation>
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
        <translation>Urinewegstelsel</translation>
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
        <translation>Element: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- Hart- en vaatstelsel&lt;br /&gt;- Hersenschors&lt;br /&gt;- Hypothalamus en hypofyse&lt;br /&gt;- Vegetatieve organen&lt;br /&gt;- Transpiratie, reukwaarneming&lt;br /&gt;- Max. 11-13 u; min. 23-1 u&lt;!-- sep --&gt;Het beheerst de bloedsomloop, de bloedvaten en de geest. Onbalans uit zich in hartkloppingen, onrustige slaap, angst en prikkelbaarheid. In balans geeft het vreugde, helder denken en rust.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Element: Metaal&lt;br /&gt;Regelt:&lt;br /&gt;- Ademhalingsstelsel&lt;br /&gt;- Huid en lichaamsbeharing&lt;br /&gt;- Neus en keel&lt;br /&gt;- Max. 3-5 u; min. 15-17 u&lt;!-- sep --&gt;Lichamelijke onbalans: hoesten, kortademigheid, vaak verkouden, droge huid. Emotionele onbalans: verdriet, rouw, terugtrekking. In balans: diepe ademhaling, openheid en het vermogen los te laten.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Element: Hout&lt;br /&gt;Regelt:&lt;br /&gt;- Lever en galproductie&lt;br /&gt;- Spieren en pezen&lt;br /&gt;- Ogen en zicht&lt;br /&gt;- Max. 1-3 u; min. 13-15 u&lt;!-- sep --&gt;Lichamelijke onbalans: spierspanning, hoofdpijn, problemen met spijsvertering en zicht. Emotionele onbalans: woede, prikkelbaarheid, frustratie. In balans: flexibiliteit, planning en daadkracht.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Element: Aarde&lt;br /&gt;Regelt:&lt;br /&gt;- Milt en alvleesklier&lt;br /&gt;- Spijsvertering en opname&lt;br /&gt;- Bindweefsel&lt;br /&gt;- Max. 9-11 u; min. 21-23 u&lt;!-- sep --&gt;Lichamelijke onbalans: zwakke spijsvertering, vermoeidheid, zwaar gevoel, zwellingen. Emotionele onbalans: zorgen, piekeren. In balans: stabiliteit, concentratie en zorgzaamheid.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Element: Water&lt;br /&gt;Regelt:&lt;br /&gt;- Nieren en urinewegen&lt;br /&gt;- Botten, tanden en gehoor&lt;br /&gt;- Voortplantingsstelsel&lt;br /&gt;- Max. 17-19 u; min. 5-7 u&lt;!-- sep --&gt;Lichamelijke onbalans: pijn in de onderrug, koude ledematen, vermoeidheid, gehoorproblemen. Emotionele onbalans: angst, onzekerheid. In balans: uithoudingsvermogen, wilskracht en vitaliteit.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Element: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- Bescherming van het hart&lt;br /&gt;- Bloedsomloop en seksuele functie&lt;br /&gt;- Emotionele relaties&lt;br /&gt;- Max. 19-21 u; min. 7-9 u&lt;!-- sep --&gt;Lichamelijke onbalans: beklemd gevoel op de borst, verstoorde bloedsomloop. Emotionele onbalans: kwetsbaarheid, moeite met relaties. In balans: warmte, openheid en vertrouwen.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Element: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- Dunne darm&lt;br /&gt;- Scheiding van het zuivere en het onzuivere&lt;br /&gt;- Schouders en nek&lt;br /&gt;- Max. 13-15 u; min. 1-3 u&lt;!-- sep --&gt;Lichamelijke onbalans: opgeblazen gevoel, slechte opname, pijn in schouders en nek. Emotionele onbalans: verwarring, besluiteloosheid. In balans: helder oordeel en onderscheidingsvermogen.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Element: Metaal&lt;br /&gt;Regelt:&lt;br /&gt;- Dikke darm&lt;br /&gt;- Uitscheiding&lt;br /&gt;- Huid, neus en tanden&lt;br /&gt;- Max. 5-7 u; min. 17-19 u&lt;!-- sep --&gt;Lichamelijke onbalans: verstopping of diarree, huidproblemen, bijholteklachten. Emotionele onbalans: vasthouden, koppigheid. In balans: loslaten en vernieuwing.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Element: Hout&lt;br /&gt;Regelt:&lt;br /&gt;- Galblaas en gal&lt;br /&gt;- Zijkanten van het lichaam en gewrichten&lt;br /&gt;- Slaap&lt;br /&gt;- Max. 23-1 u; min. 11-13 u&lt;!-- sep --&gt;Lichamelijke onbalans: vetvertering, hoofdpijn bij de slapen, stijve gewrichten. Emotionele onbalans: besluiteloosheid, wrok. In balans: moed en een goed oordeel.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Element: Aarde&lt;br /&gt;Regelt:&lt;br /&gt;- Maag&lt;br /&gt;- Eetlust en spijsvertering&lt;br /&gt;- Voorkant van het lichaam&lt;br /&gt;- Max. 7-9 u; min. 19-21 u&lt;!-- sep --&gt;Lichamelijke onbalans: brandend maagzuur, misselijkheid, verstoorde eetlust. Emotionele onbalans: angst, ontevredenheid. In balans: geaardheid en tevredenheid.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Element: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- Lichaamstemperatuur&lt;br /&gt;- Waterhuishouding&lt;br /&gt;- Hormonaal evenwicht&lt;br /&gt;- Max. 21-23 u; min. 9-11 u&lt;!-- sep --&gt;Lichamelijke onbalans: rillingen of hitte, zwellingen, hormonale stoornissen. Emotionele onbalans: overweldigd zijn, gebrek aan harmonie. In balans: aanpassingsvermogen en innerlijke harmonie.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Element: Water&lt;br /&gt;Regelt:&lt;br /&gt;- Blaas&lt;br /&gt;- Rug en wervelkolom&lt;br /&gt;- Autonoom zenuwstelsel&lt;br /&gt;- Max. 15-17 u&lt;!-- sep --&gt;Lichamelijke onbalans: rugpijn, vaak plassen, spanning langs de wervelkolom. Emotionele onbalans: rusteloosheid, jaloezie. In balans: doorzettingsvermogen en rust.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Paginaformaat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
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
        <translation>Boven</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Paginanummers</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Paginanummers tonen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Verticale positie</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontale positie</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inch)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inch</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecteer een afbeelding</translation>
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
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiescan</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analyse van de energiescan)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Vink minstens één optie aan</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>De afbeelding %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>De afbeelding geeft %1 x %2 pixels op, meer dan de %3 miljoen pixels die een afbeelding mag hebben.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>De afbeelding is beschadigd of afgebroken.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Algemeen&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bestandsnaam&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aangemaakt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gewijzigd&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Gebruikersinfo&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naam&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geslacht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geboortedatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notitie toevoegen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Energieverdeling</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Energiecentra</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Lijst leeg</translation>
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
        <translation>Onvoldoende vrije schijfruimte</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 heeft extra vrije ruimte nodig. Maak schijfruimte vrij door oude of overbodige bestanden te verwijderen.

Vrije ruimte %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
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
        <translation>Fout</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Standaardwaarden</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selecteren...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Apparaat losgekoppeld</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Verbinding maken met host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Externe verbinding tot stand gebracht</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Externe verbinding gesloten</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindingsfout: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Parameters voor beeldverwerking instellen...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bytes lezen... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bytes schrijven... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>De relaydienst op %1 was niet bereikbaar (%2). Controleer de internetverbinding en of geen firewall of proxy %3 blokkeert; er volgen nieuwe pogingen.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>de verbinding is gesloten</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Kan het PDF-document niet maken.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Kan de paginaafbeeldingen niet maken.</translation>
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
        <translation>Breedte van de afbeelding</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Hoogte van de afbeelding</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Verhouding behouden</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Afbeeldingsgrootte wijzigen</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Het CSV-bestand kon niet worden geschreven.</translation>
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
        <translation>Elke seconde</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Elke %1 seconden</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Kan de meting niet op de server aanmaken, neem contact op met de beheerder.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>De server heeft het aanmaken van de meting geweigerd (fout %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server.
Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>De server heeft de vingerafbeelding niet geaccepteerd (fout %1). Scan de vinger opnieuw.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Kan de vingerafbeelding niet opslaan in de cachemap.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Kan het reeksjournaal %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Video-opname gestopt: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Kan de video-opname niet starten: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Kan de video niet voltooien: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Kan de meting niet naar %1 schrijven.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Kan de vingerafbeelding %1 niet schrijven: %2. De vinger is niet opgenomen; scan hem opnieuw zodra er ruimte op de schijf is.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Kan het reeksjournaal %1 niet schrijven: %2. De reeks is niet gestart.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Kan het reeksjournaal %1 niet schrijven: %2. De reeks is gestopt; de eerder vastgelegde regels blijven bewaard.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Kan de meting niet naar %1 schrijven: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>De reeks is niet geüpload: %1 Ze blijft bij de offlinemetingen bewaard om later te uploaden.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Het beeld van de camera kon niet worden geanalyseerd, dus er is niets vastgelegd. Controleer de verbinding van de camera en scan opnieuw.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Het meetlogboek %1 kan niet worden geschreven. De meting is niet gestart.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>De map %1 bevat geen afbeeldingen die deze sessie kan importeren.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Ook het meetlogboek kon niet worden hersteld: na een crash kan de aangeboden meting van deze afwijken.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Het meetlogboek %1 kan niet worden geschreven. De vinger is niet opgenomen; scan hem opnieuw zodra er ruimte op de schijf is.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Ook het meetlogboek %1 kon niet worden hersteld: er wordt niets meer in geschreven en er wordt geen vinger opgenomen totdat het opnieuw kan worden geschreven. Sla de meting op om de opgenomen vingers te behouden.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Kies uit de lijst:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Geselecteerd apparaat:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Het apparaat is momenteel niet verbonden.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selecteer een geschikt apparaat</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Het eerste apparaat dat deze verbinding vindt, wordt geopend.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Elk apparaat</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Voer een mapnaam in</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selecteer een geldige map</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Het bestand is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>De meting kon niet worden opgeslagen; het venster blijft open.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Selectie knippen?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>De server heeft de meting geweigerd (code %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Het antwoord van de server kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige gebruikersnaam of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Grote werkbalkpictogrammen</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Eenvoudige weergave</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curven</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Grafiekparameters</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Schaalverdeling</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisie</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Seconden tonen</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punten tonen</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Labelkleur</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Selectiekleur</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Afbeelding delen</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Fout bij het delen.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Bericht verzonden.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Voer een e-mailadres in</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Voer het e-mailadres van de ontvanger in.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ongeldig e-mailadres.</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>de meting kan niet worden weergegeven</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Lettertype selecteren</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Periode:</translation>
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
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fysieke cyclus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionele cyclus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellectuele cyclus</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Deze persoon heeft ook metingen buiten dit bereik: de eerste op %1, de laatste op %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Metingen vóór dit bereik: %n, op %1.</numerusform>
            <numerusform>Metingen vóór dit bereik: %n, op %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Metingen vóór dit bereik: %n, van %1 tot %2.</numerusform>
            <numerusform>Metingen vóór dit bereik: %n, van %1 tot %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Metingen na dit bereik: %n, op %1.</numerusform>
            <numerusform>Metingen na dit bereik: %n, op %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Metingen na dit bereik: %n, van %1 tot %2.</numerusform>
            <numerusform>Metingen na dit bereik: %n, van %1 tot %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Apparaat afstemmen</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fout bij het laden van bestand %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Niet geüpload</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offlinemetingen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>De meetgegevens waren onjuist en kunnen niet worden berekend.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Meting verwijderen?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Fout bij het opslaan van bestand %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Kan de vingerafbeelding %1 niet schrijven. De meting blijft zoals ze was.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Er wachtte geen meting om te worden geüpload.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 van %2 metingen geüpload.</translation>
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
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Spanningsmodus</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Frames exporteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Even geduld, de frames worden geëxporteerd</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Totaal aantal bestanden: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vrije ruimte: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selecteer een map om de video op te slaan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fout bij het exporteren van frames voor bestand &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Bestand verwijderen?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>De beelden zijn opgeslagen in de map %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Selecteer een map om de beelden op te slaan</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1-bestanden (*.gmd);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vinger bekijken</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sectoren tonen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlakte (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inwendige ruis</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inwendige ruis, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Histogrampositie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Zwartniveau</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Versterking</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Ontladingsenergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Vermogensniveau</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolijn</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Hoek (graden)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>vinger</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alle sectoren</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Binnencontour</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Buitencontour</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Gloedbreedte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Vingerafbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Het CSV-bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Oppervlakte&lt;/b&gt; – hoeveelheid lichtquanta die het object voortbrengt, in computereenheden (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Oppervlakte (C)&lt;/b&gt; – verhouding van de oppervlakte van de gloed of het ORA-gram tot de oppervlakte van de gloed van de kalibratiecilinder (voor een sector of de hele afbeelding).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Genormaliseerde oppervlakte&lt;/b&gt; – verhouding van de oppervlakte van het ORA-gram tot de oppervlakte van het binnenste ovaal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensiteit&lt;/b&gt; – gemiddelde energie van de lichtemissie in computereenheden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Inwendige ruis&lt;/b&gt; – hoeveelheid licht binnen de binnencontour van het ORA-gram – kenmerk van de activiteit van het organisme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – lichtenergie in 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; – energie gecorrigeerd voor de hoekgrootte van de sectoren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (entropiecoëfficiënt)&lt;/b&gt; – verhouding van de buitencontour van het ORA-gram tot de binnencontour.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;VC (vormcoëfficiënt)&lt;/b&gt; – wordt berekend met de formule VC = aL&lt;sup&gt;2&lt;/sup&gt;/S, waarbij L de lengte van de buitencontour van het ORA-gram is en S de oppervlakte van het ORA-gram.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normen van de berekende parameters voor een sector of de hele afbeelding.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Logboeken bekijken</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Voorwaarts zoeken</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Achterwaarts zoeken</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hele woorden</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Zwartniveau [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Versterking [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Ontladingsenergie [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequentie, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Vermogensniveau [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Persoon toevoegen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Persoon bewerken</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Label verwijderen?</translation>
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
        <translation>Balans</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Geen enkele webbrowser kon de pagina openen. Open dit adres zelf:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>De geboortedatum %1 ligt na vandaag.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Geen enkele videospeler kon de video openen. Open dit bestand zelf:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Controleer of beide vingers juist zijn geplaatst – de afbeeldingen verschillen te veel in grootte.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Controleer of de vingers (%1 en %2) met gelijke kracht en in de juiste positie worden aangedrukt – de afbeeldingen verschillen te veel in grootte.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Controleer de druk en de juiste positie van de vingers (%1) op de elektrode. De ingeschreven ellips van de duim mag niet kleiner zijn dan die van de andere vingers.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Controleer de druk en de juiste positie van wijs-, middel- en ringvinger (%1) op de elektrode. De ingeschreven ellipsen moeten bijna even groot zijn.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Controleer de druk en de juiste positie van de vingers (%1) op de elektrode. De ingeschreven ellips van de pink mag niet groter zijn dan die van de andere vingers.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Controleer de verticale positie van de blauwe lijn van de vinger(s) (%1).</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>links en rechts</translation>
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
