<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> heure</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minute</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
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
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Équilibre des organes</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Déséquilibre des organes, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Équilibre gauche</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Équilibre droit</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à gauche</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à droite</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Intensité des organes en déséquilibre</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominance énergétique à gauche</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominance énergétique à droite</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Nombre d&apos;organes en déséquilibre, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Énergie moyenne de déséquilibre,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Accru</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessif</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminuée</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Augmentée</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Forte dominance de la main gauche</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Dominance moyenne de la main gauche</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Dominance moyenne de la main droite</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Forte dominance de la main droite</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>le texte écrit est incomplet&#xa0;; le disque est peut-être plein</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Afficher les informations de débogage</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Document de mesure à ouvrir</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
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
        <translation>Impossible d&apos;écrire dans le dossier de données %1. Les paramètres, le journal, les caches et l&apos;identifiant mémorisé ne sont pas conservés&#xa0;; le programme continue sans eux.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Vos modifications s&apos;appliquent jusqu&apos;à la fin du programme. Elles seront enregistrées à la prochaine modification ou à la fermeture du programme, dès que le fichier pourra être écrit.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Détails de la vue énergétique</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de luminescence</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Survolez chaque image de la vue énergétique pour sélectionner un organe ou un système à afficher.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Survolez chaque chakra pour voir sa description</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Avant - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Après - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Comparer les chakras</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparer les champs</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Tous les systèmes</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Afficher du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Éditeur de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Saisissez pour rechercher un paramètre...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Tout exécuter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Le document de mesure %1 n&apos;a pas pu être lu&#xa0;; il est ignoré.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>La sortie a été tronquée après %1 lignes.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Le document a été modifié.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Enregistrer le script</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Script arrêté&#xa0;: son exécution a dépassé %1&#xa0;s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Script arrêté.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exception non interceptée à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Résultats pour %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>La caméra n&apos;a pas répondu à temps. Vérifiez sa connexion et réessayez.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Position incorrecte du cylindre en titane.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossible d&apos;étalonner l&apos;appareil.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>L&apos;étalonnage a échoué. Vérifiez le branchement du câble d&apos;étalonnage et réessayez. Si le problème persiste, contactez votre représentant local.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Impossible d&apos;écrire la mesure d&apos;étalonnage %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Paramètres de capture</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Position de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Réinitialiser la position de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de luminescence</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Rayon de la zone d&apos;analyse</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtenir l&apos;image</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Appareil non connecté</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Aucune</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Liste des fiches</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Ajouter une fiche</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrer par étiquette</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Coller la mesure</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sans étiquette</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifier les étiquettes...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Supprimer l&apos;utilisateur &lt;b&gt;%1&lt;/b&gt;&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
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
        <translation>Numéro du chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nom du chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nom du centre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projection sur le plan physique</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Sens régi</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspects psychologiques</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspects physiques</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestations fonctionnelles</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effet du travail sur le chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Couleur alternative</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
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
        <translation>rouge</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extrémité de la colonne vertébrale entre l&apos;anus et les organes génitaux, région du périnée</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>force vitale, puissance, endurance</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>énergie de la Terre</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>odorat</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>sécurité, prudence, patience</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>glandes surrénales, squelette, colonne vertébrale</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>fonctions motrices, endurance</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>renforcement de l&apos;immunité</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>appareil reproducteur, région du bassin</translation>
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
        <translation>4 à 6 cm sous le nombril, au niveau du pubis</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attrait, créativité matérielle</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>énergie vitale</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>goût</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>passion, estime de soi, peur</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>appareil digestif, intestins</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>puissance sexuelle, volonté de destruction</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>croissance spirituelle</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>glandes surrénales, os, dents, ongles</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5 à 7 cm au-dessus du nombril, plexus solaire</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volonté, persévérance, puissance, détermination</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralité</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>expression de soi, affirmation de soi</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>estomac, pancréas, glandes excrétrices</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>coordination des mouvements</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>renforcement de la vitalité</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>pancréas, foie, système digestif</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centre du thorax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amour, bonté, compassion, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amour</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organes du toucher</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>devoir, responsabilité, empathie</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>système cardiovasculaire, circulation sanguine</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>amour de soi et des autres</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>maîtrise des sentiments et des émotions</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base du cou, thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>créativité, harmonie, sérénité, réalisation de soi</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éther</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>créativité</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>ouïe</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>émotion, inspiration, création</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>moelle épinière, gorge, nuque</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>respiration, soupir et émission de sons</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>calme, pureté, clarté</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>thyroïde, nuque, gorge, voix</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>le centre du cerveau, épiphyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sagesse, volonté</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>esprit, intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>raison, volonté, intellect, logique</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>cerveau, hypophyse, hypothalamus</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>capacité à créer des visions</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>compréhension de l&apos;essence des choses</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>hypophyse et glande pinéale</translation>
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
        <translation>sommet de la tête, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>perception cosmique, supraconscience, unité</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volonté, conscience, créativité</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>esprit collectif</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>spiritualité, sagesse, illumination</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>cerveau, glande pinéale, peau</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>pensée abstraite et philosophique supérieure</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>acquisition de capacités de supraconscience</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>hypothalamus, cerveau, hémisphère cérébral droit</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Centre nerveux %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Centres du système nerveux autonome (centres SNA)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; appareil reproducteur, région du bassin, jambes, gros intestin, reins, vessie.&lt;br&gt;&lt;b&gt;Aspects psychologiques&#xa0;:&lt;/b&gt; sécurité, survie, stabilité, patience, besoins matériels.&lt;br&gt;2. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; glandes surrénales, os, dents, ongles, intestin grêle, bas du dos.&lt;br&gt;&lt;b&gt;Aspects psychologiques&#xa0;:&lt;/b&gt; passion, estime de soi, peur, sexualité, relations avec les autres.&lt;br&gt;3. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; pancréas, foie, système digestif, estomac, vésicule biliaire, rate.&lt;br&gt;&lt;b&gt;Aspects psychologiques&#xa0;:&lt;/b&gt; expression de soi, affirmation de soi, volonté, pouvoir personnel.&lt;br&gt;4. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; système cardiovasculaire, circulation sanguine, poumons, thymus, bras.&lt;br&gt;&lt;b&gt;Aspects physiques&#xa0;:&lt;/b&gt; rythme cardiaque, tension artérielle, respiration.&lt;br&gt;5. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; thyroïde, nuque, gorge, voix, voies respiratoires supérieures.&lt;br&gt;&lt;b&gt;Aspects psychologiques&#xa0;:&lt;/b&gt; émotion, inspiration, création, communication.&lt;br&gt;6. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; hypophyse et glande pinéale, yeux, oreilles, nez.&lt;br&gt;&lt;b&gt;Aspects psychologiques&#xa0;:&lt;/b&gt; raison, volonté, intellect, logique, intuition.&lt;br&gt;7. &lt;b&gt;Organes et systèmes régis&#xa0;:&lt;/b&gt; hypothalamus, cerveau, hémisphère cérébral droit, système nerveux central.&lt;br&gt;&lt;b&gt;Aspects psychologiques&#xa0;:&lt;/b&gt; spiritualité, sagesse, intégrité de la personnalité.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Approche psychosomatique. Lien entre l&apos;état énergétique des organes et l&apos;état psychologique.&lt;br&gt;La taille d&apos;un centre sur le graphique indique son énergie&#xa0;; l&apos;équilibre entre ses parties gauche et droite montre dans quelle mesure cette énergie est dépensée de façon homogène.&lt;br&gt;Les couloirs du graphique&#xa0;: gris ou vert – norme&#xa0;; jaune – écart moyen&#xa0;; rouge – écart important.&lt;br&gt;Le côté gauche reflète la vie sociale (extraversion), le côté droit la vie privée (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 – Rouge&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: peur de l&apos;avenir, insécurité.&lt;br&gt;Extraversion extrême&#xa0;: avidité, recherche de sécurité matérielle.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 – Orange&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: culpabilité, faible estime de soi.&lt;br&gt;Extraversion extrême&#xa0;: dépendance au plaisir et à l&apos;approbation d&apos;autrui.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 – Jaune&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: manque de confiance en soi, manque de volonté.&lt;br&gt;Extraversion extrême&#xa0;: recherche du pouvoir et du contrôle.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 – Vert&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: solitude, sentiments refermés.&lt;br&gt;Extraversion extrême&#xa0;: sacrifice de soi, dépendance aux relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 – Bleu clair&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: difficulté à s&apos;exprimer.&lt;br&gt;Extraversion extrême&#xa0;: bavardage, imposer son opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 – Bleu&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: repli sur ses propres idées.&lt;br&gt;Extraversion extrême&#xa0;: rationalité excessive, méfiance envers l&apos;intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 – Magenta&lt;/font&gt;&lt;br&gt;Introversion extrême&#xa0;: détachement du monde.&lt;br&gt;Extraversion extrême&#xa0;: fanatisme, perte de contact avec la réalité.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Énergie moyenne</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Infos sur le centre nerveux</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Infos sur le chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Envers les autres</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vie sociale</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extraverti</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Envers soi-même</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Émotions intérieures</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introverti</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Aucun champ énergétique</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Très faible&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Faible&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Élevé&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Très élevé&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamique</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Retirer de la comparaison&#xa0;?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Chargement... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparaison %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Réserve d&apos;énergie</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparaison %1 – courbes</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparaison %1 – diagrammes</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparaison %1 – nuage</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparer le champ énergétique</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagramme de comparaison</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Équilibre %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparer les champs</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparaison %1 – statistiques</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparer les paramètres</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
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
        <translation>Moy</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue en couleurs</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Énergie gauche</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Énergie de face</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Énergie droite</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alignement des chakras</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alignement des centres nerveux</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Rapport de comparaison</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 n&apos;est pas comparé : son document n&apos;a pas été téléchargé.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 n&apos;est pas comparé : son document est illisible (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 n&apos;est pas comparé : il ne contient aucune série.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 n&apos;est pas comparé : il a été mesuré hors ligne et n&apos;a pas été analysé.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 n&apos;est pas comparé : il n&apos;a aucun résultat d&apos;analyse.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 est comparé sans : %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 ne contient aucune image.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Pour comparer des mesures, choisissez au moins deux mesures du même type dans une liste de mesures et cliquez sur «&#xa0;Comparer&#xa0;» à cet endroit. Elles sont listées ici, par type.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Ajoutez au moins une autre mesure de ce type pour la comparer.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 n&apos;est pas un document de mesure&#xa0;: il n&apos;a pas de nœud «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart d&apos;énergie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Énergie G</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Énergie D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Facteur de forme G</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Facteur de forme D</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>Le dossier de données %1 est utilisé par le programme exécuté en tant que processus %2. Ce démarrage lui a été transmis.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Le dossier de données %1 est utilisé par le programme exécuté en tant que processus %2 sur %3. Un seul programme peut travailler avec un dossier de données : fermez d&apos;abord celui-ci.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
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
        <translation>Filtre de date</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Image non filtrée</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Afficher le centre de l&apos;image</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de luminescence</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Afficher le spectre filtré</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Connexion... Veuillez patienter.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtre de bruit</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtenir l&apos;image</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Lire les paramètres</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Série de scans</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Appareil non connecté</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Aucune</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Chargement des informations de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Erreur lors du chargement des données</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Date de mise en service</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Date de la dernière capture</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Date du dernier étalonnage</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Nombre total de scans</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Nombre total de captures</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilateur activé</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Temporisation du ventilateur</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Recadrage gauche</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>La caméra n&apos;a pas confirmé les nouveaux paramètres. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Un préréglage portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Supprimer le préréglage&#xa0;?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Cœur (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rein</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rein (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Foie (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Afficher les étiquettes</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afficher le titre</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>L&apos;image n&apos;est pas une image PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>L&apos;image indique une taille de %1 x %2 pixels, supérieure à celle que peut avoir une image de caméra.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>L&apos;image est endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Associé aux éléments</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Régit</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Lié aux organes suivants</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Les signes de déséquilibre peuvent inclure</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pour rééquilibrer, l&apos;Ayurveda recommande</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart d&apos;énergie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>air et éther (espace)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mouvement, y compris la respiration, la circulation et l&apos;influx nerveux</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>côlon, cerveau, cuisses, os, rein, vessie, pancréas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anxiété, insomnie, peau sèche et troubles digestifs</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>aliments chauds et nourrissants, routine et pratiques favorisant l&apos;ancrage et la détente</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>feu et eau</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestion, métabolisme et production d&apos;énergie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestin grêle, foie, rate, vésicule biliaire, rein, cœur, pancréas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilité, inflammation, acidité et problèmes de peau</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>aliments rafraîchissants et apaisants, pleine conscience et activités favorisant un état calme et posé</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terre et eau</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structure et lubrification du corps</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estomac, poumons, péricarde, triple réchauffeur, vessie, pancréas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>léthargie, prise de poids, congestion et troubles respiratoires</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>aliments chauds et légers, exercice régulier et activités stimulantes et réchauffantes</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>L&apos;Ayurveda, système de médecine ancestral originaire de l&apos;Inde, distingue trois énergies fondamentales, ou doshas&#xa0;: Vata, Pitta et Kapha. Chaque dosha est une combinaison de deux des cinq éléments et régit ses propres fonctions du corps et de l&apos;esprit. Chaque personne naît avec une proportion unique des trois doshas, la constitution appelée Prakriti. Lorsque les doshas s&apos;écartent de cet équilibre naturel, le déséquilibre est considéré comme la cause de problèmes de santé.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Écart d&apos;énergie</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Infos sur le dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Le service n&apos;a envoyé aucune donnée valide.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Modifier le document</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Impossible d&apos;imprimer le document.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Impossible de créer le document PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Le rapport a été modifié.
Voulez-vous l&apos;enregistrer en PDF avant de fermer ?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Modifier l&apos;image du doigt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Modifier l&apos;ellipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Réinitialiser l&apos;ellipse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Modifier la mesure hors ligne</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Impossible d&apos;écrire l&apos;image du doigt %1. L&apos;image reste inchangée.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Les images de doigts que vous avez modifiées ne sont pas encore enregistrées.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Impossible d&apos;écrire le fichier de la mesure %1&#xa0;: %2
Les images modifiées sont conservées&#xa0;: enregistrez-les à nouveau ou fermez sans enregistrer.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Appliquer le style</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse du scan énergétique</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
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
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Voir le diagramme de surface optimal</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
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
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Pour utiliser une musique personnalisée, vous avez besoin de Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue en couleurs</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Voir le diagramme énergétique optimal</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Afficher le diagramme de surface</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Enregistrer comme image</translation>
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
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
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
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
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
        <translation>Énergie des organes</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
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
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Niveaux d&apos;énergie</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Équilibre gauche – droite (sympathique – parasympathique)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Énergie des organes</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Survolez pour voir la description</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pour utiliser une musique personnalisée, vous avez besoin de Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Comment interpréter&#xa0;?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagramme de surface)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagramme énergétique)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(équilibre %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorythmes)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(énergie des organes)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Sélectionnez un dossier pour enregistrer les images</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(équilibre des organes)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Ces images n&apos;ont pas pu être écrites&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Enregistrer la musique</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musique)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Créer une musique à partir de l&apos;alignement de ce centre</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Créer une musique à partir de l&apos;alignement de ce chakra</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Impossible d&apos;écrire la musique&#xa0;: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Conclusions)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produits)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Vous pouvez voir ici la répartition réelle des secteurs pour chaque doigt&#xa0;: cliquez sur un doigt et une fenêtre s&apos;ouvre.&lt;br&gt;&lt;br&gt;Cliquez sur le bouton de palette (en haut à gauche de la fenêtre) pour voir l&apos;image brute en niveaux de gris.&lt;br&gt;Ce mode utilise 256 niveaux&#xa0;; il est donc beaucoup plus informatif pour l&apos;analyse visuelle que le mode couleur qui n&apos;en compte que 10.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Cet onglet sert à l&apos;évaluation visuelle de la luminescence afin de repérer des émissions anormales.&lt;br&gt;&lt;br&gt;La lumière autour du modèle du corps n&apos;est pas une photographie&#xa0;: c&apos;est une projection des secteurs des dix images de doigts sur les zones du corps qu&apos;ils représentent, dessinée en couleurs artificielles. Les vues gauche et droite montrent les deux côtés, la vue centrale la face.&lt;br&gt;&lt;br&gt;Recherchez les endroits où la luminescence est beaucoup plus étroite ou beaucoup plus large qu&apos;autour du reste du corps, les interruptions du contour et les taches lumineuses isolées. Survolez une partie de la luminescence pour voir de quel secteur de doigt elle provient&#xa0;; cliquez dessus pour ouvrir ce doigt.&lt;br&gt;&lt;br&gt;Le nombre dans le titre est l&apos;énergie de la vue de face en 10&lt;sup&gt;-2&lt;/sup&gt; joules. Les images brutes des doigts en niveaux de gris se trouvent dans l&apos;onglet «&#xa0;Doigts&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Le programme «&#xa0;Équilibre Yin – Yang&#xa0;» porte sur 12 méridiens énergétiques selon la médecine traditionnelle chinoise (MTC).&lt;br&gt;&lt;br&gt;Chaque méridien est alimenté par des secteurs des images des doigts&#xa0;: les secteurs de la main gauche donnent le côté gauche du méridien, ceux de la main droite son côté droit. Sélectionnez un méridien dans la liste pour voir son trajet sur le corps, ses secteurs de doigts et sa description.&lt;br&gt;&lt;br&gt;Deux valeurs sont données pour chaque méridien, entre parenthèses après son nom et sous forme des deux carrés qui le précèdent&#xa0;: l&apos;énergie (carré de gauche), énergie moyenne de ses secteurs en 10&lt;sup&gt;-2&lt;/sup&gt; joules, et l&apos;équilibre (carré de droite), qui indique à quel point les énergies de ses côtés gauche et droit sont proches, 100 % signifiant égales.&lt;br&gt;&lt;br&gt;Un méridien dont les secteurs se trouvent sur une seule main n&apos;a pas de second côté à comparer&#xa0;: il n&apos;affiche donc pas d&apos;équilibre et son carré de droite reste vide.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Cet onglet présente les paramètres globaux de l&apos;ensemble du scan. Ils sont disponibles pour les scans complets et les scans de stress.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – la tension du système nerveux&#xa0;: «&#xa0;Calme&#xa0;» 0,0 à 2,0, «&#xa0;Optimal&#xa0;» 2,0 à 3,0, «&#xa0;Accru&#xa0;» 3,0 à 4,0, «&#xa0;Élevé&#xa0;» 4,0 à 6,0, «&#xa0;Très élevé&#xa0;» 6,0 à 8,0, «&#xa0;Excessif&#xa0;» 8,0 à 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Énergie&lt;/b&gt; – la réserve d&apos;énergie de tout le corps&#xa0;: «&#xa0;Faible&#xa0;» en dessous de 20, «&#xa0;Diminuée&#xa0;» 20 à 40, «&#xa0;Optimale&#xa0;» 40 à 60, «&#xa0;Augmentée&#xa0;» 60 à 80, «&#xa0;Élevée&#xa0;» au-dessus de 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Équilibre des organes&lt;/b&gt; – la régularité avec laquelle l&apos;énergie des organes pairs est répartie entre les côtés gauche et droit&#xa0;: «&#xa0;Très faible&#xa0;» en dessous de 40 %, «&#xa0;Faible&#xa0;» 40 % à 70 %, «&#xa0;Optimal&#xa0;» 70 % à 100 %.&lt;br&gt;&lt;br&gt;&lt;b&gt;Déséquilibre des organes, %&lt;/b&gt; – quel côté domine et avec quelle force&#xa0;; les valeurs négatives désignent la main gauche, les valeurs positives la main droite&#xa0;: «&#xa0;Optimal&#xa0;» -5 à 5, «&#xa0;Moyen&#xa0;» 5 à 10, «&#xa0;Élevé&#xa0;» 10 à 15 dans un sens ou dans l&apos;autre.&lt;br&gt;&lt;br&gt;&lt;b&gt;Nombre d&apos;organes en déséquilibre&lt;/b&gt; – combien d&apos;organes ont plus d&apos;énergie à gauche (barre de gauche) et à droite (barre de droite)&#xa0;: «&#xa0;Optimal&#xa0;» jusqu&apos;à 5, «&#xa0;Moyen&#xa0;» 5 à 10, «&#xa0;Élevé&#xa0;» au-dessus de 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Énergie moyenne de déséquilibre&lt;/b&gt; – l&apos;ampleur de la différence entre les côtés, en 10&lt;sup&gt;-2&lt;/sup&gt; joules&#xa0;: «&#xa0;Optimale&#xa0;» jusqu&apos;à 1,5, «&#xa0;Moyenne&#xa0;» 1,5 à 2,3, «&#xa0;Élevée&#xa0;» au-dessus de 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>La valeur de chaque organe et système repose sur le paramètre Surface de la luminescence&#xa0;: le rapport entre la luminescence du cylindre d&apos;étalonnage et celle du doigt.&lt;br&gt;&lt;br&gt;Le cercle de gauche montre les secteurs de la main gauche, le cercle de droite ceux de la main droite. L&apos;anneau vert correspond à la plage optimale de -1 à 1&#xa0;; les points à l&apos;intérieur sont diminués (en dessous de -1) ou faibles (en dessous de -2), les points à l&apos;extérieur augmentés (au-dessus de 1) ou élevés (au-dessus de 2). «&#xa0;Voir le diagramme de surface optimal&#xa0;» trace la plage optimale comme référence.&lt;br&gt;&lt;br&gt;Un secteur qui diffère nettement entre le diagramme de gauche et celui de droite indique un déséquilibre de l&apos;organe ou du système concerné&#xa0;: comparez les deux côtés secteur par secteur. Les différences qui reviennent dans plusieurs scans comptent davantage qu&apos;une différence isolée. Cliquez sur un secteur pour ouvrir l&apos;image du doigt correspondant.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>La valeur de chaque organe et système repose sur le paramètre Énergie (Surface * Intensité * Coefficient de correction).&lt;br&gt;&lt;br&gt;Les valeurs sont exprimées en 10&lt;sup&gt;-2&lt;/sup&gt; joules&#xa0;: jusqu&apos;à 2 faible, 2 à 4 diminuée, 4 à 6 optimale, 6 à 8 augmentée, au-dessus de 8 élevée. La réserve d&apos;énergie sous le diagramme indique combien d&apos;énergie le corps a en réserve.&lt;br&gt;&lt;br&gt;Comme pour le diagramme de surface, le cercle de gauche correspond à la main gauche et celui de droite à la main droite&#xa0;; un secteur qui diffère nettement entre les deux indique un déséquilibre de l&apos;organe ou du système concerné.&lt;br&gt;&lt;br&gt;«&#xa0;Afficher le diagramme de surface&#xa0;» superpose les valeurs de surface aux valeurs d&apos;énergie. Les secteurs dont l&apos;énergie est nettement supérieure à ce que laisse attendre leur surface sont marqués en jaune, ceux nettement inférieurs en rouge, les autres en vert.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Liste des organes et systèmes qui ont des secteurs sur les deux mains. Faites attention aux colonnes mises en évidence, ainsi qu&apos;aux colonnes les plus hautes et les plus basses, même si elles ne sont pas mises en évidence.&lt;br&gt;Colonnes estompées – déséquilibre inférieur à 20 %, normal.&lt;br&gt;Colonnes mises en évidence – état de déséquilibre, différence d&apos;énergie significative (plus de 20 %) entre la main gauche et la main droite.&lt;br&gt;Un déséquilibre temporaire peut survenir pour presque n&apos;importe quel organe ou système – il peut s&apos;agir d&apos;une réaction d&apos;adaptation normale de l&apos;organisme à des processus ou influences internes ou externes.&lt;br&gt;Pour l&apos;interprétation, il est important de consulter les résultats de plusieurs scans de la personne et de repérer les colonnes fréquemment ou constamment en déséquilibre.&lt;br&gt;Par exemple, si une colonne n&apos;est mise en évidence que dans 1 scan sur 4, il s&apos;agit très probablement d&apos;une adaptation temporaire. Rien d&apos;inquiétant.&lt;br&gt;Un déséquilibre supérieur à 40 % est considéré comme significatif, même s&apos;il n&apos;a été relevé qu&apos;une seule fois. La valeur réelle du déséquilibre figure dans l&apos;onglet «&#xa0;Énergie des organes&#xa0;».&lt;br&gt;&lt;i&gt;&lt;b&gt;Conseil&lt;/b&gt;&#xa0;: repérez au maximum les 3 organes les plus déséquilibrés et concentrez-vous sur eux.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Liste complète des organes et systèmes avec les niveaux d&apos;énergie et d&apos;équilibre correspondants.&lt;br&gt;Les valeurs sont les mêmes que dans l&apos;onglet «&#xa0;Équilibre&#xa0;» et dans les diagrammes «&#xa0;Réserve d&apos;énergie&#xa0;», avec en plus les valeurs moyennes pour l&apos;ensemble du système.&lt;br&gt;Vous pouvez ici non seulement évaluer les paramètres Énergie et Équilibre, mais aussi analyser visuellement la luminescence et voir quels secteurs sont pris en compte.&lt;br&gt;Le carré de gauche représente la valeur d&apos;énergie, le carré de droite la valeur d&apos;équilibre. Les valeurs réelles figurent entre parenthèses juste après le nom de l&apos;organe ou du système, dans le même ordre.&lt;br&gt;Dans le système digestif, la plupart des organes n&apos;ont des secteurs que sur une seule main – ils n&apos;ont donc pas de paramètre Équilibre (il ne peut pas être calculé). Pour ces organes, seul le paramètre Énergie est affiché.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Ce graphique dépend de la date de naissance, car les 3 biorythmes – physique, émotionnel et intellectuel – sont calculés à partir de cette date. Si aucune date de naissance n&apos;est renseignée dans la fiche, l&apos;onglet «&#xa0;Biorythmes&#xa0;» n&apos;apparaît pas dans les résultats du scan.&lt;br&gt;&lt;br&gt;Chaque cycle a sa propre durée (longueur d&apos;onde). Vous pouvez choisir les mois pour lesquels vous souhaitez voir la prévision.&lt;br&gt;&lt;br&gt;Soyez attentif aux jours où les 3 cycles sont au plus bas (hypofonction). Ces jours peuvent correspondre à une période difficile pour la personne. Demandez-lui d&apos;être plus prudente ces jours-là.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Rapport énergétique)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Impossible de créer la musique&#xa0;: le son %1 est manquant.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>La musique a été enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>G/D</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Énergie la plus faible</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Aucun organe ni système n&apos;a une énergie inférieure à la zone optimale.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Plus grand déséquilibre</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Aucun organe pair ne diffère de plus de %1 % entre le côté gauche et le côté droit.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Aucun organe n&apos;est en déséquilibre.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Nombre d&apos;organes en déséquilibre : %1 du côté gauche, %2 du côté droit.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Aucun organe pair ni système ne diffère de plus de %1 % entre le côté gauche et le côté droit.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Cette séance a été mesurée hors ligne et n&apos;a pas été analysée : le service calcule ses résultats lorsque la séance est envoyée. D&apos;ici là, seules les images de ses doigts sont affichées.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Cette séance n&apos;a aucun résultat d&apos;analyse : ils sont tirés des dix doigts, et %1 d&apos;entre eux ont été mesurés.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Cette séance n&apos;a aucun résultat d&apos;analyse : le service n&apos;en a tiré aucun des images de ses doigts.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Équilibre Yin – Yang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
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
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Méridien</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>Surface</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Derniers scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Envoyer...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Envoyer à l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrer par date</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrer par type</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Couper pour coller dans une autre fiche</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Coller la mesure</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Saisissez du texte...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sans étiquette</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifier les étiquettes...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Supprimer la mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Veuillez saisir l&apos;IDENTIFIANT de l&apos;utilisateur %1 à qui envoyer la mesure.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Erreur lors de l&apos;envoi de la mesure.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Identifiant non valide.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Mesure déjà envoyée.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>La mesure a été envoyée.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>La note de la mesure du %1 n&apos;est pas enregistrée.
Voulez-vous l&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Impossible d&apos;enregistrer la note de la mesure du %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Erreur lors du chargement du fichier de mesure.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>le document n&apos;a pas été reçu en entier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Scans énergétiques</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>De l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Scans reçus</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Avant-après</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Scan de méditation</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Valeur de retour non valide.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>La série d&apos;environnement de %1 commencée le %2 n&apos;a pas été transférée&#xa0;: %3 Elle est conservée et sera renvoyée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Le type de mesure %1 est inconnu.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>La série d&apos;environnement de %1 commencée %2 a été enregistrée sous l&apos;identifiant %3. Elle est conservée et sera envoyée lorsque %3 se connectera.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Veuillez sélectionner au moins un paramètre et un secteur</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Chargement des images...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionner l&apos;image...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Impossible d&apos;insérer %1 : ce n&apos;est pas une image, et le texte dépasse %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Vessie</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Vessie (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Colonne cervicale</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Colonne cervicale (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Coccyx</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Coccyx (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Côlon</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Côlon (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Cœur (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Système hormonal</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Système hormonal (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Système immunitaire (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Mâchoire</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Mâchoire (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rein</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rein (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Foie (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Colonne lombaire</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Colonne lombaire (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Poumons</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Poumons (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Système nerveux (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Sacrum (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Estomac</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Estomac (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Colonne dorsale</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Colonne dorsale (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Supprimer l&apos;image du doigt</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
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
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Niveau de bruit</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Angle de début</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Angle de fin</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Indice de début du contour</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice de fin du contour</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pouce D</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Index D</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Majeur D</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Annulaire D</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Auriculaire D</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pouce G</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Index G</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Majeur G</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Annulaire G</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Auriculaire G</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pouce droit</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Index droit</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Majeur droit</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Annulaire droit</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Auriculaire droit</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pouce gauche</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Index gauche</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Majeur gauche</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Annulaire gauche</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Auriculaire gauche</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Options du rapport</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>À propos de Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Méridiens Yin - Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>État fonctionnel des organes et systèmes</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Conclusions et recommandations</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Imbrication de plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>L&apos;élément de premier niveau %1 est une valeur et non un nœud.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Mesure interrompue</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>La mesure interrompue de %1 n&apos;a pas pu être conservée : %2. Elle reste en place et sera proposée à nouveau au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Une série d&apos;environnement interrompue de %1 a été trouvée (commencée %2, valeurs enregistrées : %3). La conserver comme mesure hors ligne pour un envoi ultérieur, ou la supprimer ?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Une mesure interrompue de %1 a été trouvée (commencée %2, doigts pris : %3). La conserver comme mesure hors ligne pour un envoi ultérieur, ou la supprimer ?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valeur de retour non valide</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Étiquettes [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Ajouter des étiquettes</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette&#xa0;?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>La série est plus courte que l’intervalle : aucune étiquette n’a été ajoutée.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalle des étiquettes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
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
        <translation>Moy</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Connexion</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Pas besoin de vous connecter&#xa0;?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Supprimer mon compte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Vous utilisez une ancienne version du logiciel %1. Veuillez mettre à jour votre %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Le service a refusé la connexion (erreur %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Impossible d&apos;initialiser la source de données&#xa0;: l&apos;adresse du service «&#xa0;%1&#xa0;» n&apos;est pas valide (paramètre %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>La connexion a été annulée.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Le service n&apos;a pas répondu à temps. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Échelle manuelle</translation>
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
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Enregistrer les informations de débogage...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçues</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Transférer les mesures hors ligne</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vidéos enregistrées</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Afficher les informations de débogage...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter la mesure.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Impossible de fermer pendant le transfert.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Fichiers %1 (*.gmd);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Enregistrer les informations de débogage</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Enregistrement des informations de débogage</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Veuillez patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Impossible d&apos;écrire les informations de débogage dans %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Une nouvelle version de %1 est disponible (&lt;b&gt;%2&lt;/b&gt;). Voulez-vous la télécharger et l&apos;installer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu être lancé. %1 continue avec cette version.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Les informations de débogage ont été enregistrées dans %1.</translation>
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
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Placez des étiquettes au début et à la fin des zones d&apos;influence et des zones de référence. Le calcul évaluera la différence statistique entre ces zones. Utilisez le bouton droit de la souris pour ajouter une étiquette.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactif / stress géopathogène</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>À ne pas utiliser</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Ralentit fortement, absorbe l&apos;énergie</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Activité faible</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Méditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentissement du métabolisme, apaisement</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Activité normale</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sommeil, récupération de l&apos;énergie, loisirs</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Maintien d&apos;une activité fonctionnelle normale</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Activité élevée</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Travail, activités sportives</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activation du métabolisme</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperactif</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hyperactivation, épuisement rapide</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Variations chaotiques du niveau de stress</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Écart S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Test t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Test U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Niveau d&apos;activité de l&apos;environnement</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unités rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Type d&apos;environnement</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influence sur la personne</translation>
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
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Écart de surface</translation>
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
        <translation>Surface moyenne</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Le niveau de psychodynamique</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prédominance des processus d&apos;excitation</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prédominance des processus d&apos;inhibition</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Psychodynamique stable. Le système nerveux est fort&#xa0;: l&apos;état est harmonieux et stable, et la personne est très probablement satisfaite de sa vie.&lt;br&gt;- L&apos;attention se porte sur une seule tâche et un seul objectif.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Psychodynamique mobile. La personne est occupée par plusieurs tâches énergivores à la fois, par un trop grand nombre de tâches, ou par quelques tâches importantes qui dispersent son attention.&lt;br&gt;- La fatigue mentale ou physique peut aussi l&apos;empêcher de se concentrer longtemps.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Psychodynamique instable. La labilité est élevée et le système nerveux faible&#xa0;: la personne est très nerveuse, ses objectifs et ses pensées sautent de l&apos;un à l&apos;autre.&lt;br&gt;- L&apos;anxiété est forte&#xa0;; une déconcentration ou une panique est possible.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Le niveau de réalisation de soi de l&apos;individu.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilité de la perception sociale de soi, confort de l&apos;environnement social.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Contrôle situationnel.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilité émotionnelle.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposition à communiquer.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Équilibre conscient-subconscient.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Le niveau de concentration intellectuelle.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Une personne sûre d&apos;elle, avec un objectif précis.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Un besoin de se montrer ou de faire ses preuves auprès de trop de personnes ou dans trop de domaines.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Très peu sûr de soi&#xa0;: inquiet de la façon dont les autres le perçoivent, ou paniqué par les changements dans sa vie.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Détendu et confiant&#xa0;; à l&apos;aise dans son environnement, avec un objectif précis.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Plusieurs tâches d&apos;égale importance modifient sans cesse les projets de la personne.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Stress dû à la perte du sentiment de sécurité ou à des changements profonds dans la vie.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>En paix&#xa0;: aucun contrôle n&apos;est nécessaire, ou seulement celui d&apos;une situation précise.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Trop de changements à la fois, ou des événements fortuits pèsent lourdement.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Panique due à une peur irrationnelle ou à des événements défavorables incontrôlables.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Satisfait du contact émotionnel&#xa0;; l&apos;attention porte sur des personnes précises.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Un tempérament mobile, ou plusieurs objets d&apos;émotion à la fois.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Stress intense, panique ou état psycho-émotionnel instable.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Harmonieux&#xa0;: pas de besoin de communiquer, mais pas de réticence non plus.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Un conflit entre le besoin de communiquer et le fait de ne pas y être prêt.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Un fort conflit entre le besoin de communiquer et le fait de ne pas y être prêt, jusqu&apos;à la panique.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Harmonie et calme&#xa0;; aucune décision qui fasse appel à l&apos;intuition.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Anxiété due à un danger ressenti mais impossible à localiser, ou à trop de choses inquiétantes.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Sujet aux crises de panique&#xa0;; un état instable et anxieux.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Plein d&apos;énergie&#xa0;; les tâches intellectuelles sont absentes ou clairement définies.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Une nature mobile, ou plusieurs tâches intellectuelles d&apos;égale importance.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Déconcentration et distraction dues au stress, à la maladie ou à des substances.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Déprimé, ou si fatigué que l&apos;opinion des autres n&apos;a plus d&apos;importance.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Épuisé&#xa0;: plus la force d&apos;améliorer son confort ou ses relations.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Épuisé&#xa0;: le contrôle situationnel n&apos;est pas possible.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Fatigué, peut-être déprimé&#xa0;; les émotions ne sont pas montrées.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Très fatigué et pas prêt à communiquer.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Une peur irrationnelle d&apos;un objet précis, ou une fixation sur une décision prise sans données.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Très fatigué et incapable de travail intellectuel.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Un besoin de prouver quelque chose à soi-même ou à ses proches.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Un besoin de confort pour soi et ses proches, de solitude ou de contact physique.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Un besoin de diriger et de contrôler au sein de la famille.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Les sentiments se portent vers des proches précis.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Un besoin de communiquer uniquement avec des proches ou sur un sujet précis.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Anticiper les événements ou décider dans l&apos;incertitude dans les affaires personnelles&#xa0;; ressentir intuitivement un proche.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Concentration intellectuelle à des fins personnelles.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Un besoin de se montrer comme spécialiste ou comme leader dans la société.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Un besoin d&apos;une atmosphère active et amicale à l&apos;extérieur, ou d&apos;un changement de cadre.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Un besoin de diriger et de contrôler dans la société.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Travail ou but de vie consacré au soin et à l&apos;amour des autres.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Un besoin de communiquer avec la société.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Anticiper les événements ou décider dans l&apos;incertitude au travail ou dans la société.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Concentration intellectuelle à des fins professionnelles ou socialement importantes.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Hyperactivité et forte excitation émotionnelle.&lt;br&gt;- Un travail monotone et concentré n&apos;est pas possible pour le moment.&lt;br&gt;- Une activité physique intense est nécessaire pour se calmer.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Passe à l&apos;action facilement et rapidement et convient aux tâches actives.&lt;br&gt;- Le travail intellectuel concentré nécessite un cadre calme.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Un état fortement inhibé&#xa0;: méditation ou concentration profonde, ou grande fatigue.&lt;br&gt;- Un travail rapide et actif n&apos;est pas possible pour le moment.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Enclin à un travail sédentaire, concentré et appliqué.&lt;br&gt;- Travaille au mieux dans le silence, avec peu de monde autour.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Un état équilibré.&lt;br&gt;- Fait face à toute tâche familière, active ou demandant de la concentration.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Les données d&apos;étalonnage n&apos;existent pas ou sont obsolètes. Veuillez procéder à l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veuillez patienter. Évaluation en arrière-plan.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Nettoyage automatique</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipse vers le haut</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Veuillez sélectionner le doigt à scanner</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez votre doigt sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série de scans</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insérez le cylindre métallique dans la fenêtre de la lentille de l&apos;appareil et cliquez sur &lt;b&gt;Démarrer&lt;/b&gt;. Avant l&apos;étalonnage, nettoyez les surfaces en verre avec un chiffon sec.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Sélectionner l&apos;appareil</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Impossible de trouver votre appareil %1&#xa0;!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Veuillez maintenant connecter l&apos;appareil à votre ordinateur.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>L&apos;étalonnage a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Vérifiez la position du cylindre métallique et les deux extrémités de contact du câble d&apos;étalonnage, puis réessayez. Si ce message réapparaît, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retirez l&apos;insert du cylindre métallique, aérez la zone autour de l&apos;électrode en verre, puis remettez l&apos;insert du cylindre métallique en place.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le prochain cycle commencera dans %n seconde</numerusform>
            <numerusform>Le prochain cycle commencera dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Préparation de vos résultats</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Veuillez patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalcul des doigts</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez l&apos;objet sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Le calcul et la visualisation ne sont pas disponibles en mode hors ligne. Effectuez le scan Corvane hors ligne, puis connectez-vous au logiciel %1 pour voir les résultats.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Sélectionnez le dossier contenant les images des doigts</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan terminé. Cliquez sur &lt;b&gt;Analyser&lt;/b&gt; pour le soumettre.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Veuillez patienter %1 secondes...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez le doigt suivant sur la lentille de l&apos;appareil&#xa0;: &lt;b&gt;%1&lt;/b&gt;. Appuyez ensuite sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Arrêter la mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Changer de doigt et recalculer&#xa0;?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Supprimer l&apos;image du doigt&#xa0;?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilateur (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Étalonnage terminé.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>L&apos;émulateur de caméra ne peut pas être étalonné : sa lueur ne suit pas la puissance. Un passage vérifie seulement ses images par rapport aux valeurs d&apos;étalonnage que le service lui fournit.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Les doigts capturés pendant cette mesure ne sont pas encore enregistrés.
Voulez-vous analyser la mesure avant de la quitter ?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>La mesure n&apos;est pas encore complète et ne peut donc pas être analysée : les doigts capturés jusqu&apos;ici seront perdus si vous la quittez.
Les abandonner et quitter la mesure ?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>La série est encore en cours d&apos;enregistrement et n&apos;est pas encore enregistrée.
Voulez-vous l&apos;arrêter et enregistrer ce qu&apos;elle a relevé&#xa0;?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>La série prend encore des images, qui ne sont pas encore enregistrées.
Voulez-vous l&apos;arrêter et conserver les images prises jusqu&apos;ici&#xa0;?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Les doigts capturés pendant cette mesure ne sont pas encore enregistrés.
Voulez-vous conserver la mesure pour un transfert ultérieur avant de la quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>La mesure n&apos;est pas encore complète et les doigts capturés jusqu&apos;ici ne sont pas enregistrés.
Voulez-vous les conserver comme mesure hors ligne pour un transfert ultérieur&#xa0;?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>La série s&apos;est arrêtée avant d&apos;avoir enregistré quoi que ce soit : rien n&apos;a donc été sauvegardé.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>La série n&apos;a encore rien enregistré : il n&apos;y a donc rien à sauvegarder.
Voulez-vous l&apos;arrêter et quitter ?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>La série est terminée : l&apos;étiquette n&apos;a donc pas été ajoutée.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Analyser (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Images prises : %1 sur les %n nécessaires à l&apos;analyse.</numerusform>
            <numerusform>Images prises : %1 sur les %n nécessaires à l&apos;analyse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Saisissez le nom de la personne ou de l&apos;environnement&#xa0;:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Saisissez le nom, la date de naissance et le sexe d&apos;un utilisateur existant exactement tels qu&apos;ils figurent dans votre compte. Si des informations sont saisies dans les champs «&#xa0;Travailler hors ligne&#xa0;» pour un nouvel utilisateur, un nouveau profil sera automatiquement créé lors de la prochaine connexion.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Commencez à saisir du texte...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Choisissez le type de scan&#xa0;:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importer l&apos;ancien format</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Le scan a été enregistré. Pour voir les résultats, connectez-vous au logiciel et cliquez sur &lt;b&gt;Transférer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter la mesure.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>doigt</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Sélectionnez un dossier pour enregistrer les images</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiques)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin du Cœur</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin des Poumons</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin du Foie</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin de la Rate</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin des Reins</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin du Péricarde</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;Intestin grêle</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang du Gros intestin</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la Vésicule biliaire</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;Estomac</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang du Triple réchauffeur</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la Vessie</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Cœur (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Rein</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Rein (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Foie (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Poumons</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Poumons (W)</translation>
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
        <translation>Système urinaire</translation>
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
        <translation>Élément&#xa0;: Feu&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Système cardiovasculaire&lt;br /&gt;- Cortex cérébral&lt;br /&gt;- Hypothalamus et hypophyse&lt;br /&gt;- Organes végétatifs&lt;br /&gt;- Transpiration, perception des odeurs&lt;br /&gt;- Max – 11-13 h&#xa0;; min – 23-1 h&lt;!-- sep --&gt;Il gouverne la circulation sanguine, les vaisseaux et l&apos;esprit. Les déséquilibres se manifestent par des palpitations, un sommeil agité, de l&apos;anxiété et de l&apos;excitabilité. En équilibre, il apporte joie, clarté d&apos;esprit et calme.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Élément&#xa0;: Métal&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Système respiratoire&lt;br /&gt;- Peau et pilosité&lt;br /&gt;- Nez et gorge&lt;br /&gt;- Max – 3-5 h&#xa0;; min – 15-17 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: toux, essoufflement, rhumes fréquents, peau sèche. Déséquilibres émotionnels&#xa0;: tristesse, chagrin, repli sur soi. En équilibre&#xa0;: respiration profonde, ouverture et capacité de lâcher prise.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Élément&#xa0;: Bois&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Foie et production de bile&lt;br /&gt;- Muscles et tendons&lt;br /&gt;- Yeux et vision&lt;br /&gt;- Max – 1-3 h&#xa0;; min – 13-15 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: tensions musculaires, maux de tête, troubles de la digestion et de la vue. Déséquilibres émotionnels&#xa0;: colère, irritabilité, frustration. En équilibre&#xa0;: souplesse, planification et esprit de décision.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Élément&#xa0;: Terre&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Rate et pancréas&lt;br /&gt;- Digestion et assimilation&lt;br /&gt;- Tissu conjonctif&lt;br /&gt;- Max – 9-11 h&#xa0;; min – 21-23 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: digestion faible, fatigue, lourdeur, gonflements. Déséquilibres émotionnels&#xa0;: soucis, ruminations. En équilibre&#xa0;: stabilité, concentration et bienveillance.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Élément&#xa0;: Eau&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Reins et système urinaire&lt;br /&gt;- Os, dents et audition&lt;br /&gt;- Système reproducteur&lt;br /&gt;- Max – 17-19 h&#xa0;; min – 5-7 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: douleurs lombaires, extrémités froides, fatigue, troubles de l&apos;audition. Déséquilibres émotionnels&#xa0;: peur, insécurité. En équilibre&#xa0;: endurance, volonté et vitalité.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Élément&#xa0;: Feu&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Protection du cœur&lt;br /&gt;- Circulation et fonction sexuelle&lt;br /&gt;- Relations affectives&lt;br /&gt;- Max – 19-21 h&#xa0;; min – 7-9 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: oppression thoracique, troubles circulatoires. Déséquilibres émotionnels&#xa0;: vulnérabilité, difficultés relationnelles. En équilibre&#xa0;: chaleur, ouverture et confiance.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Élément&#xa0;: Feu&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Intestin grêle&lt;br /&gt;- Séparation du pur et de l&apos;impur&lt;br /&gt;- Épaules et nuque&lt;br /&gt;- Max – 13-15 h&#xa0;; min – 1-3 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: ballonnements, mauvaise absorption, douleurs des épaules et de la nuque. Déséquilibres émotionnels&#xa0;: confusion, indécision. En équilibre&#xa0;: jugement clair et discernement.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Élément&#xa0;: Métal&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Gros intestin&lt;br /&gt;- Élimination&lt;br /&gt;- Peau, nez et dents&lt;br /&gt;- Max – 5-7 h&#xa0;; min – 17-19 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: constipation ou diarrhée, problèmes de peau, troubles des sinus. Déséquilibres émotionnels&#xa0;: tendance à retenir, entêtement. En équilibre&#xa0;: lâcher-prise et renouveau.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Élément&#xa0;: Bois&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Vésicule biliaire et bile&lt;br /&gt;- Flancs du corps et articulations&lt;br /&gt;- Sommeil&lt;br /&gt;- Max – 23-1 h&#xa0;; min – 11-13 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: digestion des graisses, maux de tête aux tempes, raideurs articulaires. Déséquilibres émotionnels&#xa0;: indécision, ressentiment. En équilibre&#xa0;: courage et bon jugement.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Élément&#xa0;: Terre&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Estomac&lt;br /&gt;- Appétit et digestion&lt;br /&gt;- Face avant du corps&lt;br /&gt;- Max – 7-9 h&#xa0;; min – 19-21 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: brûlures d&apos;estomac, nausées, troubles de l&apos;appétit. Déséquilibres émotionnels&#xa0;: anxiété, insatisfaction. En équilibre&#xa0;: ancrage et contentement.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Élément&#xa0;: Feu&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Température corporelle&lt;br /&gt;- Métabolisme de l&apos;eau&lt;br /&gt;- Équilibre endocrinien&lt;br /&gt;- Max – 21-23 h&#xa0;; min – 9-11 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: frissons ou chaleur, gonflements, troubles hormonaux. Déséquilibres émotionnels&#xa0;: sentiment d&apos;être débordé, manque d&apos;harmonie. En équilibre&#xa0;: adaptabilité et harmonie intérieure.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Élément&#xa0;: Eau&lt;br /&gt;Régit&#xa0;:&lt;br /&gt;- Vessie&lt;br /&gt;- Dos et colonne vertébrale&lt;br /&gt;- Système nerveux autonome&lt;br /&gt;- Max – 15 h-17 h&lt;!-- sep --&gt;Déséquilibres physiques&#xa0;: douleurs dorsales, mictions fréquentes, tensions le long de la colonne vertébrale. Déséquilibres émotionnels&#xa0;: agitation, jalousie. En équilibre&#xa0;: persévérance et calme.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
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
        <translation>Taille de la page</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Afficher les numéros de page</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Position verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Position horizontale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pouces)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pouces</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Sélectionner une image</translation>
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
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse du scan énergétique</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analyse du scan énergétique)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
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
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Veuillez cocher au moins une option</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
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
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>L&apos;image indique %1 x %2 pixels, plus que les %3 millions de pixels qu&apos;une image peut avoir.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>L&apos;image est endommagée ou tronquée.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Général&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Créé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modifié&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Infos utilisateur&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Date de naissance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajouter une note&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Répartition de l&apos;énergie</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Centres énergétiques</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Liste vide</translation>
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
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 a besoin d&apos;espace libre supplémentaire. Veuillez libérer de l&apos;espace disque en supprimant des fichiers anciens ou inutiles.

Espace libre %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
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
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Connexion à l&apos;hôte</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Connexion distante établie</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Connexion distante fermée</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Définir les paramètres de traitement d&apos;image...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lecture des octets... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Écriture des octets... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Le service relais %1 n’a pas pu être joint (%2). Vérifiez la connexion Internet et qu’aucun pare-feu ni proxy ne bloque %3 ; de nouvelles tentatives suivent.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>la connexion a été fermée</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Impossible de créer le document PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Impossible de créer les images des pages.</translation>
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
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Redimensionner l&apos;image</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>G</translation>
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
        <translation>Chaque seconde</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Toutes les %1 secondes</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Impossible de créer la mesure sur le serveur, veuillez contacter l&apos;administrateur.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Le serveur a refusé de créer la mesure (erreur %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erreur de connexion au serveur.
Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Le serveur n&apos;a pas accepté l&apos;image du doigt (erreur %1). Veuillez scanner à nouveau le doigt.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Impossible d&apos;enregistrer l&apos;image du doigt dans le dossier cache.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Impossible de créer le journal de série %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Enregistrement vidéo arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Impossible de démarrer l&apos;enregistrement vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Impossible de terminer la vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Impossible d&apos;écrire la mesure dans %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Impossible d&apos;écrire l&apos;image du doigt %1&#xa0;: %2. Le doigt n&apos;a pas été pris en compte&#xa0;; scannez-le à nouveau lorsqu&apos;il y aura de la place sur le disque.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Impossible d&apos;écrire le journal de série %1&#xa0;: %2. La série n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Impossible d&apos;écrire le journal de série %1&#xa0;: %2. La série a été arrêtée&#xa0;; les lignes enregistrées auparavant sont conservées.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Impossible d&apos;écrire la mesure dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>La série n&apos;a pas été transférée&#xa0;: %1 Elle est conservée dans les mesures hors ligne pour un transfert ultérieur.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>L&apos;image de la caméra n&apos;a pas pu être analysée ; rien n&apos;a donc été capturé. Vérifiez la connexion de la caméra et relancez la numérisation.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Impossible d&apos;écrire le journal de la mesure %1. La mesure n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Le dossier %1 ne contient aucune image que cette séance peut importer.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Le journal de la mesure n&apos;a pas pu être corrigé non plus&#xa0;: après un plantage, la mesure proposée pourra différer de celle-ci.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Impossible d&apos;écrire le journal de la mesure %1. Le doigt n&apos;a pas été pris en compte&#xa0;; scannez-le à nouveau lorsqu&apos;il y aura de la place sur le disque.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Le journal de la mesure %1 n&apos;a pas pu être corrigé non plus : plus rien n&apos;y est écrit et aucun doigt n&apos;est pris tant qu&apos;il ne peut pas être réécrit. Enregistrez la mesure pour garder les doigts pris.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Sélectionner l&apos;appareil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Sélectionner dans la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Appareil sélectionné&#xa0;:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>L&apos;appareil n&apos;est pas connecté pour le moment.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Veuillez sélectionner un appareil adapté</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Le premier appareil trouvé par cette connexion est ouvert.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>N’importe quel appareil</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Saisissez le nom du dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Veuillez sélectionner un dossier valide</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Le fichier a été modifié.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>La mesure n&apos;a pas pu être enregistrée&#xa0;; la fenêtre reste ouverte.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Couper la sélection&#xa0;?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Le serveur a refusé la mesure (code %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Grandes icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue en couleurs</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vue simplifiée</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Paramètres des graphiques</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduation</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Couleur des étiquettes</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur de sélection</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partager l&apos;image</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Erreur lors du partage.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Message envoyé.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Veuillez saisir une adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Veuillez saisir l&apos;adresse e-mail du destinataire.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresse e-mail non valide.</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>la mesure ne peut pas être affichée</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Sélectionner la police</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Cette personne a aussi des mesures hors de cette période : la première le %1, la dernière le %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Mesures avant cette période : %n, le %1.</numerusform>
            <numerusform>Mesures avant cette période : %n, le %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Mesures avant cette période : %n, du %1 au %2.</numerusform>
            <numerusform>Mesures avant cette période : %n, du %1 au %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Mesures après cette période : %n, le %1.</numerusform>
            <numerusform>Mesures après cette période : %n, le %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Mesures après cette période : %n, du %1 au %2.</numerusform>
            <numerusform>Mesures après cette période : %n, du %1 au %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Erreur lors du chargement du fichier %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non transféré</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Transféré</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Transfert en cours...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Mesures hors ligne</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Les données de la mesure étaient erronées et ne peuvent pas être calculées.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Supprimer la mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Erreur lors de l&apos;enregistrement du fichier %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Impossible d&apos;écrire l&apos;image du doigt %1. La mesure reste inchangée.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Aucune mesure n&apos;attendait d&apos;être transférée.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%1 mesures sur %2 transférées.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Mode tension</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Veuillez patienter pendant l&apos;exportation des images</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Nombre total de fichiers&#xa0;: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espace libre&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Sélectionnez un dossier pour enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erreur lors de l&apos;exportation des images du fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Supprimer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Les images ont été enregistrées dans le dossier %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Sélectionnez un dossier pour enregistrer les images</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Fichiers %1 (*.gmd);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Afficher le doigt</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette d&apos;énergie</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de luminescence</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Position de l&apos;histogramme&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Énergie de décharge</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>doigt</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Tous les secteurs</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contour extérieur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Largeur de la luminescence</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Enregistrer l&apos;image du doigt</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Surface&lt;/b&gt; – quantité de quanta de lumière générés par le sujet, en unités informatiques (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Surface (C)&lt;/b&gt; – rapport entre la surface de luminescence de l&apos;ORA-gramme et la surface de luminescence du cylindre d&apos;étalonnage (pour un secteur ou l&apos;image entière).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Surface normalisée&lt;/b&gt; – rapport entre la surface de l&apos;ORA-gramme et la surface de l&apos;ovale intérieur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensité&lt;/b&gt; – énergie moyenne de l&apos;émission lumineuse en unités informatiques.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Bruit intérieur&lt;/b&gt; – quantité de lumière à l&apos;intérieur du contour intérieur de l&apos;ORA-gramme – caractéristique de l&apos;activité de l&apos;organisme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Énergie&lt;/b&gt; – énergie de la lumière en 10&lt;sup&gt;-2&lt;/sup&gt; joules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Énergie (C)&lt;/b&gt; – énergie corrigée selon la taille angulaire des secteurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coefficient d&apos;entropie)&lt;/b&gt; – rapport entre le contour extérieur de l&apos;ORA-gramme et son contour intérieur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;CF (coefficient de forme)&lt;/b&gt; – calculé selon la formule CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, où L est la longueur du contour extérieur de l&apos;ORA-gramme et S la surface de l&apos;ORA-gramme.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normes des paramètres calculés pour un secteur ou l&apos;image entière.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Rechercher en avant</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Rechercher en arrière</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Niveau de noir [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Gain [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Énergie de décharge [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Fréquence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Niveau de puissance [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette&#xa0;?</translation>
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
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir la page. Veuillez ouvrir cette adresse vous-même&#xa0;:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>La date de naissance %1 est postérieure à aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Aucun lecteur vidéo n’a pu ouvrir la vidéo. Veuillez ouvrir ce fichier vous-même :</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Vérifiez que les deux doigts sont correctement positionnés – les tailles des images sont trop différentes.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Vérifiez que les doigts (%1 et %2) sont appuyés avec la même force et dans la bonne position – les tailles des images sont trop différentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Vérifiez la pression et le bon positionnement des doigts (%1) sur l&apos;électrode. La taille de l&apos;ellipse inscrite du pouce ne doit pas être inférieure à celle des autres doigts.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Vérifiez la pression et le bon positionnement de l&apos;index, du majeur et de l&apos;annulaire (%1) sur l&apos;électrode. Les ellipses inscrites doivent être de taille presque égale.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Vérifiez la pression et le bon positionnement des doigts (%1) sur l&apos;électrode. La taille de l&apos;ellipse inscrite de l&apos;auriculaire ne doit pas être supérieure à celle des autres doigts.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Vérifiez la position verticale de la ligne bleue du ou des doigts (%1).</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>gauche et droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
</context>
</TS>
