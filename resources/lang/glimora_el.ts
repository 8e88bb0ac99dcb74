<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ώρ.</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> λεπ.</translation>
    </message>
    <message>
        <source> second</source>
        <translation> δευτ.</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Ισορροπία οργάνων</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Ανισορροπία οργάνων, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Ισορροπία αριστερά</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Ισορροπία δεξιά</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία αριστερά</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία δεξιά</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Ισχύς αριθμού οργάνων σε ανισορροπία</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Ενεργειακή υπεροχή αριστερά</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Ενεργειακή υπεροχή δεξιά</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Αριθμός οργάνων σε ανισορροπία, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Μέση ενέργεια ανισορροπίας,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Υπερβολικό</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Μειωμένη</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Αυξημένη</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Ισχυρή υπεροχή του αριστερού χεριού</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Μέτρια</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Μέτρια υπεροχή του αριστερού χεριού</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Μέτρια υπεροχή του δεξιού χεριού</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Ισχυρή υπεροχή του δεξιού χεριού</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Υψηλός</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Μέτριος</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Βέλτιστος</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Μέτρια</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Μειωμένη</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Αυξημένη</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Υψηλή</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου ρυθμίσεων %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>το κείμενο που γράφτηκε είναι ελλιπές· ο δίσκος ίσως είναι γεμάτος</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Εμφάνιση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Έγγραφο συνεδρίας προς άνοιγμα</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον φάκελο δεδομένων %1. Οι ρυθμίσεις, το αρχείο καταγραφής, οι κρυφές μνήμες και η αποθηκευμένη σύνδεση δεν διατηρούνται· το πρόγραμμα συνεχίζει χωρίς αυτά.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Οι αλλαγές σας ισχύουν μέχρι να τερματιστεί το πρόγραμμα. Αποθηκεύονται με την επόμενη αλλαγή ή όταν κλείσει το πρόγραμμα, μόλις μπορεί να γραφτεί το αρχείο.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Λεπτομέρειες ενεργειακής προβολής</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Μετακινήστε τον δείκτη πάνω από κάθε εικόνα της ενεργειακής προβολής για να επιλέξετε όργανο ή σύστημα προς προβολή.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Εμφάνιση ισορροπημένης προβολής</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Μετακινήστε τον δείκτη πάνω από κάθε τσάκρα για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Πριν - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Μετά - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(τσάκρα)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Σύγκριση τσάκρα</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Όλα τα συστήματα</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Εμφάνιση από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Επεξεργαστής σεναρίων</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Πληκτρολογήστε για αναζήτηση παραμέτρου...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Εκτέλεση όλων</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Σενάρια (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του εγγράφου συνεδρίας %1· παραλείπεται.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Η έξοδος περικόπηκε μετά από %1 γραμμές.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Το έγγραφο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Άνοιγμα σεναρίου</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Αποθήκευση σεναρίου</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατή η εγγραφή στο αρχείο «%1»</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Το σενάριο διακόπηκε: εκτελούνταν για περισσότερο από %1 s.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Το σενάριο διακόπηκε.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Μη χειριζόμενη εξαίρεση στη γραμμή %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Αποτελέσματα για %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Η κάμερα δεν απάντησε εγκαίρως. Ελέγξτε τη σύνδεσή της και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Λανθασμένη θέση του κυλίνδρου τιτανίου.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Δεν είναι δυνατή η βαθμονόμηση της συσκευής.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Η βαθμονόμηση απέτυχε. Ελέγξτε τη σύνδεση του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν το πρόβλημα παραμένει, επικοινωνήστε με τον τοπικό αντιπρόσωπο.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή της μέτρησης βαθμονόμησης %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Ρυθμίσεις λήψης</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Θέση έλλειψης</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Επαναφορά θέσης έλλειψης</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Ακτίνα περιοχής ανάλυσης</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμικό</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Καμία</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Λίστα καρτελών</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Προσθήκη καρτέλας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Φιλτράρισμα κατά ετικέτα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Επικόλληση μέτρησης</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Χωρίς ετικέτα</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Κενή ετικέτα</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Επεξεργασία ετικετών...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Διαγραφή του χρήστη &lt;b&gt;%1&lt;/b&gt;;</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Α</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Γ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Αριθμός τσάκρα</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Όνομα τσάκρα</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Όνομα κέντρου</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Προβολή στο σωματικό επίπεδο</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Λέξεις-κλειδιά</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Στοιχείο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Ελεγχόμενη αίσθηση</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Ψυχολογικές πτυχές</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Σωματικές πτυχές</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Λειτουργικές εκδηλώσεις</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Αποτέλεσμα της εργασίας με το τσάκρα</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Εναλλακτικό χρώμα</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Μουλαντάρα</translation>
    </message>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Άκρο της σπονδυλικής στήλης μεταξύ πρωκτού και γεννητικών οργάνων, περιοχή του περινέου</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>ζωτική δύναμη, ισχύς, αντοχή</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Γη</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>ενέργεια της Γης</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>όσφρηση</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>ασφάλεια, σύνεση, υπομονή</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>επινεφρίδια, σκελετός, σπονδυλική στήλη</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>κινητικές λειτουργίες, αντοχή</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>ενίσχυση του ανοσοποιητικού</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>αναπαραγωγικό σύστημα, περιοχή της λεκάνης</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Σβαντιστάνα</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm κάτω από τον ομφαλό, στο ύψος του ηβικού οστού</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>ελκυστικότητα, υλική δημιουργικότητα</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Νερό</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>ενέργεια της ζωής</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>γεύση</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>πάθος, αυτοεκτίμηση, φόβος</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>πεπτική οδός, έντερα</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>σεξουαλική δύναμη, θέληση για καταστροφή</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>πνευματική ανάπτυξη</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>επινεφρίδια, οστά, δόντια, νύχια</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Μανιπούρα</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm πάνω από τον ομφαλό, ηλιακό πλέγμα</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>θέληση, επιμονή, δύναμη, αποφασιστικότητα</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>ηθική</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>όραση</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>αυτοέκφραση, αυτοεπιβεβαίωση</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>στομάχι, πάγκρεας, απεκκριτικοί αδένες</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>συντονισμός των κινήσεων</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>ενίσχυση της ζωτικότητας</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>πάγκρεας, ήπαρ, πεπτικό σύστημα</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Αναχάτα</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>κέντρο του θώρακα</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>αγάπη, καλοσύνη, συμπόνια, αρμονία</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Αέρας</translation>
    </message>
    <message>
        <source>love</source>
        <translation>αγάπη</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>απτικά όργανα</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>υποχρέωση, ευθύνη, ενσυναίσθηση</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>καρδιαγγειακό σύστημα, κυκλοφορία του αίματος</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>αγάπη για τον εαυτό και τους άλλους</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>έλεγχος των αισθημάτων και των συναισθημάτων</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Βισούντα</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>γαλανό</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>βάση του λαιμού, θύμος αδένας</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>δημιουργικότητα, αρμονία, ψυχραιμία, αυτοπραγμάτωση</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Αιθέρας</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>δημιουργικότητα</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>ακοή</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>συναίσθημα, έμπνευση, δημιουργία</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>νωτιαίος μυελός, λαιμός, αυχένας</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>αναπνοή, αναστεναγμός και εκφορά ήχου</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>ηρεμία, αγνότητα, διαύγεια</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>θυρεοειδής, αυχένας, λαιμός, φωνή</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Άτζνα</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>το κέντρο του εγκεφάλου, επίφυση</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>σοφία, θέληση</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>νους, διαίσθηση</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>διαίσθηση</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>λογική, θέληση, διάνοια, λογικός συλλογισμός</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>εγκέφαλος, υπόφυση, υποθάλαμος</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>ικανότητα δημιουργίας οραμάτων</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>κατανόηση της ουσίας των πραγμάτων</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>υπόφυση και επίφυση</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Σαχασράρα</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ιώδες</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>κορυφή του κεφαλιού, κορυφή</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>κοσμική αντίληψη, υπερσυνείδηση, ενότητα</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>θέληση, συνείδηση, δημιουργικότητα</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>συλλογικός νους</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>πνευματικότητα, σοφία, φώτιση</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>εγκέφαλος, επίφυση, δέρμα</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>ανώτερη αφηρημένη και φιλοσοφική σκέψη</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>απόκτηση ικανοτήτων υπερσυνείδησης</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>υποθάλαμος, εγκέφαλος, δεξί εγκεφαλικό ημισφαίριο</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Κέντρο νευρικού συστήματος %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Κέντρα του αυτόνομου νευρικού συστήματος (κέντρα ΑΝΣ)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; αναπαραγωγικό σύστημα, περιοχή της λεκάνης, πόδια, παχύ έντερο, νεφροί, ουροδόχος κύστη.&lt;br&gt;&lt;b&gt;Ψυχολογικές πτυχές:&lt;/b&gt; ασφάλεια, επιβίωση, σταθερότητα, υπομονή, υλικές ανάγκες.&lt;br&gt;2. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; επινεφρίδια, οστά, δόντια, νύχια, λεπτό έντερο, οσφυϊκή περιοχή.&lt;br&gt;&lt;b&gt;Ψυχολογικές πτυχές:&lt;/b&gt; πάθος, αυτοεκτίμηση, φόβος, σεξουαλικότητα, σχέσεις με τους άλλους.&lt;br&gt;3. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; πάγκρεας, ήπαρ, πεπτικό σύστημα, στομάχι, χοληδόχος κύστη, σπλήνα.&lt;br&gt;&lt;b&gt;Ψυχολογικές πτυχές:&lt;/b&gt; αυτοέκφραση, αυτοεπιβεβαίωση, θέληση, προσωπική δύναμη.&lt;br&gt;4. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; καρδιαγγειακό σύστημα, κυκλοφορία του αίματος, πνεύμονες, θύμος αδένας, χέρια.&lt;br&gt;&lt;b&gt;Σωματικές πτυχές:&lt;/b&gt; καρδιακός ρυθμός, αρτηριακή πίεση, αναπνοή.&lt;br&gt;5. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; θυρεοειδής, αυχένας, λαιμός, φωνή, ανώτερη αναπνευστική οδός.&lt;br&gt;&lt;b&gt;Ψυχολογικές πτυχές:&lt;/b&gt; συναίσθημα, έμπνευση, δημιουργία, επικοινωνία.&lt;br&gt;6. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; υπόφυση και επίφυση, μάτια, αυτιά, μύτη.&lt;br&gt;&lt;b&gt;Ψυχολογικές πτυχές:&lt;/b&gt; λογική, θέληση, διάνοια, λογικός συλλογισμός, διαίσθηση.&lt;br&gt;7. &lt;b&gt;Όργανα και συστήματα υπό έλεγχο:&lt;/b&gt; υποθάλαμος, εγκέφαλος, δεξί εγκεφαλικό ημισφαίριο, κεντρικό νευρικό σύστημα.&lt;br&gt;&lt;b&gt;Ψυχολογικές πτυχές:&lt;/b&gt; πνευματικότητα, σοφία, ακεραιότητα της προσωπικότητας.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Ψυχοσωματική προσέγγιση. Σύνδεση της ενεργειακής κατάστασης των οργάνων με την ψυχολογική κατάσταση.&lt;br&gt;Το μέγεθος ενός κέντρου στο διάγραμμα δείχνει την ενέργειά του· η ισορροπία ανάμεσα στο αριστερό και το δεξί του μέρος δείχνει πόσο ομοιόμορφα δαπανάται αυτή η ενέργεια.&lt;br&gt;Οι ζώνες του διαγράμματος: γκρι ή πράσινο - φυσιολογικό· κίτρινο - μέτρια απόκλιση· κόκκινο - υψηλή απόκλιση.&lt;br&gt;Η αριστερή πλευρά αντανακλά την κοινωνική ζωή (εξωστρέφεια), η δεξιά την ιδιωτική ζωή (εσωστρέφεια).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Τσάκρα 1 - Κόκκινο&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: φόβος για το μέλλον, ανασφάλεια.&lt;br&gt;Ακραία εξωστρέφεια: απληστία, επιδίωξη υλικής ασφάλειας.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Τσάκρα 2 - Πορτοκαλί&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: ενοχή, χαμηλή αυτοεκτίμηση.&lt;br&gt;Ακραία εξωστρέφεια: εξάρτηση από την ευχαρίστηση και από την επιδοκιμασία των άλλων.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Τσάκρα 3 - Κίτρινο&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: αμφιβολία για τον εαυτό, έλλειψη θέλησης.&lt;br&gt;Ακραία εξωστρέφεια: επιδίωξη εξουσίας και ελέγχου.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Τσάκρα 4 - Πράσινο&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: μοναξιά, κλειστά συναισθήματα.&lt;br&gt;Ακραία εξωστρέφεια: αυτοθυσία, εξάρτηση από τις σχέσεις.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Τσάκρα 5 - Γαλάζιο&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: δυσκολία στην έκφραση του εαυτού.&lt;br&gt;Ακραία εξωστρέφεια: φλυαρία, επιβολή της γνώμης του.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Τσάκρα 6 - Μπλε&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: απομόνωση στις δικές του ιδέες.&lt;br&gt;Ακραία εξωστρέφεια: υπερβολική λογικότητα, δυσπιστία προς τη διαίσθηση.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Τσάκρα 7 - Ματζέντα&lt;/font&gt;&lt;br&gt;Ακραία εσωστρέφεια: αποκοπή από τον κόσμο.&lt;br&gt;Ακραία εξωστρέφεια: φανατισμός, απώλεια επαφής με την πραγματικότητα.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Ασυμμετρία</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Μέση ενέργεια</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Πληροφορίες νευρικού κέντρου</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Πληροφορίες τσάκρα</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Προς τους άλλους</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Κοινωνική ζωή</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Εξωστρεφής</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Σπίτι</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Προς τον εαυτό</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Εσωτερικά συναισθήματα</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Εσωστρεφής</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Χωρίς ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Τύπος μέτρησης</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Γραμμικά γραφήματα</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Διαγράμματα</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Πολύ χαμηλό&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Χαμηλό&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Βέλτιστο&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Υψηλό&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Πολύ υψηλό&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Νευροδυναμική</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Αφαίρεση από τη σύγκριση;</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Φόρτωση... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Σύγκριση %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Σύγκριση %1 - γραμμικά γραφήματα</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Σύγκριση %1 - διαγράμματα</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Σύγκριση %1 - νέφος</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Σύγκριση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Διάγραμμα σύγκρισης</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ισορροπία %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Σύγκριση %1 - στατιστικά</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Σύγκριση παραμέτρων</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Μέσ.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Αριστερή ενέργεια</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Μπροστινή ενέργεια</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Δεξιά ενέργεια</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Ευθυγράμμιση τσάκρα</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Ευθυγράμμιση νευρικών κέντρων</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Αναφορά σύγκρισης</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>Το %1 δεν συγκρίνεται: το έγγραφό του δεν έχει ληφθεί.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>Το %1 δεν συγκρίνεται: το έγγραφό του δεν μπορεί να διαβαστεί (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>Το %1 δεν συγκρίνεται: δεν περιέχει σειρά.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>Το %1 δεν συγκρίνεται: μετρήθηκε εκτός σύνδεσης και δεν έχει αναλυθεί.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>Το %1 δεν συγκρίνεται: δεν έχει αποτελέσματα ανάλυσης.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>Το %1 συγκρίνεται χωρίς: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>Το %1 δεν περιέχει εικόνες.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Για να συγκρίνετε συνεδρίες, επιλέξτε δύο ή περισσότερες συνεδρίες του ίδιου τύπου σε μια λίστα συνεδριών και πατήστε εκεί «Σύγκριση». Εμφανίζονται εδώ ανά τύπο.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Προσθέστε τουλάχιστον μία ακόμη συνεδρία αυτού του τύπου για να τη συγκρίνετε.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Αποθήκευση ως CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>Το %1 δεν είναι έγγραφο συνεδρίας: δεν έχει κόμβο «%2».</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Απόκλιση ενέργειας</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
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
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Ενέργεια Α</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Ενέργεια Δ</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Συντελεστής σχήματος Α</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Συντελεστής σχήματος Δ</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Γ</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Α</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>Ο φάκελος δεδομένων %1 χρησιμοποιείται από το πρόγραμμα που εκτελείται ως διεργασία %2. Αυτή η εκκίνηση παραδόθηκε σε αυτό.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Ο φάκελος δεδομένων %1 χρησιμοποιείται από το πρόγραμμα που εκτελείται ως διεργασία %2 στο %3. Μόνο ένα πρόγραμμα μπορεί να εργάζεται με έναν φάκελο δεδομένων: κλείστε πρώτα εκείνο.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Φίλτρο ημερομηνίας</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Διαμόρφωση συσκευής</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Μη φιλτραρισμένη εικόνα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Εμφάνιση κέντρου εικόνας</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Εμφάνιση φιλτραρισμένου φάσματος</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Σύνδεση... Περιμένετε.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Φίλτρο θορύβου</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Ανάγνωση παραμέτρων</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Σειρά σαρώσεων</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Αριθμός εικόνων</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (μη συνδεδεμένη)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Καμία</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Αποθήκευση ως CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Φόρτωση πληροφοριών συσκευής...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Σφάλμα κατά τη φόρτωση δεδομένων</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Ημερομηνία θέσης σε λειτουργία</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Ημερομηνία τελευταίας λήψης</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Ημερομηνία τελευταίας βαθμονόμησης</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Συνολικός αριθμός σαρώσεων</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Συνολικός αριθμός λήψεων</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ανεμιστήρας ενεργός</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Καλώδιο</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Αποκοπή αριστερά</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Προρρυθμίσεις</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Η κάμερα δεν επιβεβαίωσε τις νέες παραμέτρους. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Υπάρχει ήδη προρρύθμιση με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Διαγραφή προρρύθμισης;</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Ορισμένο από τον χρήστη</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Καρδιά (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Νεφρός</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Νεφρός (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Ήπαρ (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Εμφάνιση ετικετών</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Εμφάνιση τίτλου</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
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
        <translation>Η εικόνα δεν είναι εικόνα PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Η εικόνα δηλώνει μέγεθος %1 x %2 εικονοστοιχείων, μεγαλύτερο από όσο μπορεί να έχει μια εικόνα κάμερας.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Η εικόνα είναι κατεστραμμένη: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Συνδέεται με τα στοιχεία</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Διέπει</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Συνδέεται με τα εξής όργανα</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Τα χαρακτηριστικά της ανισορροπίας μπορεί να περιλαμβάνουν</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Για εξισορρόπηση, η Αγιουρβέδα συνιστά</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Απόκλιση ενέργειας</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>αέρας και αιθέρας (χώρος)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>κίνηση, συμπεριλαμβανομένων της αναπνοής, της κυκλοφορίας και των νευρικών ώσεων</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>κόλον, εγκέφαλος, μηροί, οστά, νεφρός, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>άγχος, αϋπνία, ξηροδερμία και πεπτικά προβλήματα</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>ζεστές και θρεπτικές τροφές, ρουτίνα και πρακτικές που προάγουν τη γείωση και τη χαλάρωση</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Πίτα</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>φωτιά και νερό</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>πέψη, μεταβολισμός και παραγωγή ενέργειας</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>λεπτό έντερο, ήπαρ, σπλήνα, χοληδόχος κύστη, νεφρός, καρδιά, πάγκρεας</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>ευερεθιστότητα, φλεγμονή, οξύτητα και δερματικά προβλήματα</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>δροσιστικές και καταπραϋντικές τροφές, ενσυνειδητότητα και δραστηριότητες που προάγουν μια ήρεμη και ψύχραιμη κατάσταση</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Κάφα</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>γη και νερό</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>δομή και λίπανση στο σώμα</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>στομάχι, πνεύμονες, περικάρδιο, τριπλός θερμαστής, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>λήθαργος, αύξηση βάρους, συμφόρηση και αναπνευστικά προβλήματα</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>ζεστές και ελαφριές τροφές, τακτική άσκηση και δραστηριότητες που προάγουν τη διέγερση και τη ζεστασιά</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Η Αγιουρβέδα, ένα αρχαίο σύστημα ιατρικής που γεννήθηκε στην Ινδία, αναγνωρίζει τρεις θεμελιώδεις ενέργειες ή ντόσα: Βάτα, Πίτα και Κάφα. Κάθε ντόσα είναι συνδυασμός δύο από τα πέντε στοιχεία και διέπει τις δικές της λειτουργίες του σώματος και του νου. Κάθε άνθρωπος γεννιέται με μια μοναδική αναλογία των τριών ντόσα, τη σύσταση που ονομάζεται Πρακρίτι. Όταν οι ντόσα απομακρύνονται από αυτή τη φυσική ισορροπία, θεωρείται ότι η ανισορροπία προκαλεί προβλήματα υγείας.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Απόκλιση ενέργειας</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Πληροφορίες ντόσα</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Η υπηρεσία δεν έστειλε έγκυρα δεδομένα.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Επεξεργασία εγγράφου</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Πλήρης στοίχιση</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Εισαγωγή εικόνας</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Εκτύπωση εγγράφου</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Δεν είναι δυνατή η εκτύπωση του εγγράφου.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του εγγράφου PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Η αναφορά έχει τροποποιηθεί.
Θέλετε να την αποθηκεύσετε ως PDF πριν από το κλείσιμο;</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Επεξεργασία εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Μέγεθος πινέλου</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Επεξεργασία έλλειψης</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Επαναφορά έλλειψης</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Χρώμα γεμίσματος</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Η εικόνα έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Επεξεργασία μέτρησης εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Δεν είναι δυνατή η εγγραφή της εικόνας δακτύλου %1. Η εικόνα παραμένει όπως ήταν.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Οι εικόνες δακτύλων που επεξεργαστήκατε δεν έχουν αποθηκευτεί ακόμη.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου μέτρησης %1: %2
Οι επεξεργασμένες εικόνες διατηρούνται: αποθηκεύστε τις ξανά ή κλείστε χωρίς αποθήκευση.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Εφαρμογή στυλ</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Εμφάνιση βέλτιστου διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Χαμηλή&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Βέλτιστη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Αυξημένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Υψηλή&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Χαμηλή&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Βέλτιστη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Αυξημένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Υψηλή&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Πολύ υψηλή</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Για να χρησιμοποιήσετε εξατομικευμένη μουσική χρειάζεστε το Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Εμφάνιση ισορροπημένης προβολής</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Εμφάνιση βέλτιστου ενεργειακού διαγράμματος</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Εμφάνιση διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Χαμηλή&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Βέλτιστη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Αυξημένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Υψηλή&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Ενέργεια οργάνων</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Χαμηλή&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Βέλτιστη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Αυξημένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Υψηλή&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Επίπεδα ενέργειας</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Ισορροπία αριστερά - δεξιά (συμπαθητικό - παρασυμπαθητικό)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Χαμηλή&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Βέλτιστη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Αυξημένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Υψηλή&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Ενέργεια οργάνων</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Προϊόντα</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Μετακινήστε τον δείκτη για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Για να χρησιμοποιήσετε εξατομικευμένη μουσική χρειάζεστε το Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Πώς να το ερμηνεύσετε;</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(διάγραμμα εμβαδού)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(ενεργειακό διάγραμμα)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ισορροπία %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(βιορυθμοί)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(ενέργεια οργάνων)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ισορροπία οργάνων)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αυτών των εικόνων:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Αποθήκευση μουσικής</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(μουσική)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Αρχεία MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του κέντρου</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του τσάκρα</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της μουσικής: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Συμπεράσματα)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(προϊόντα)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Εδώ μπορείτε να δείτε την πραγματική κατανομή των τομέων για κάθε δάκτυλο κάνοντας κλικ σε οποιοδήποτε δάκτυλο – θα εμφανιστεί αναδυόμενο παράθυρο.&lt;br&gt;&lt;br&gt;Κάντε κλικ στο κουμπί παλέτας (στην επάνω αριστερή γωνία του αναδυόμενου παραθύρου) για να δείτε την ακατέργαστη εικόνα σε κλίμακα του γκρι.&lt;br&gt;Αυτή η λειτουργία χρησιμοποιεί 256 διαβαθμίσεις, επομένως είναι πολύ πιο κατατοπιστική για την οπτική ανάλυση από την έγχρωμη λειτουργία με μόνο 10 διαβαθμίσεις.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Αυτή η καρτέλα χρησιμοποιείται για την οπτική αξιολόγηση της λάμψης, ώστε να εντοπιστούν ανώμαλες εκπομπές.&lt;br&gt;&lt;br&gt;Το φως γύρω από το μοντέλο του σώματος δεν είναι φωτογραφία: είναι προβολή των τομέων όλων των δέκα εικόνων των δακτύλων στις ζώνες του σώματος που αντιπροσωπεύουν οι τομείς, σχεδιασμένη με τεχνητά χρώματα. Η αριστερή και η δεξιά προβολή δείχνουν τις δύο πλευρές, η μεσαία προβολή την μπροστινή όψη.&lt;br&gt;&lt;br&gt;Αναζητήστε σημεία όπου η λάμψη είναι πολύ στενότερη ή πολύ φαρδύτερη απ&apos; ό,τι γύρω από το υπόλοιπο σώμα, κενά στο περίγραμμα και μεμονωμένα φωτεινά σημεία. Μετακινήστε τον δείκτη πάνω από ένα τμήμα της λάμψης για να δείτε από ποιον τομέα δακτύλου προέρχεται· κάντε κλικ για να ανοίξετε αυτό το δάκτυλο.&lt;br&gt;&lt;br&gt;Ο αριθμός στον τίτλο είναι η ενέργεια της μπροστινής προβολής σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule. Οι ακατέργαστες εικόνες των δακτύλων σε κλίμακα του γκρι βρίσκονται στην καρτέλα «Δάκτυλα».</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Το πρόγραμμα «Ισορροπία Yin – Yang» αφορά τους 12 ενεργειακούς μεσημβρινούς με βάση την Παραδοσιακή Κινεζική Ιατρική (ΠΚΙ).&lt;br&gt;&lt;br&gt;Κάθε μεσημβρινός τροφοδοτείται από τομείς των εικόνων των δακτύλων: οι τομείς του αριστερού χεριού δίνουν την αριστερή πλευρά του μεσημβρινού, εκείνοι του δεξιού χεριού τη δεξιά πλευρά. Επιλέξτε έναν μεσημβρινό στη λίστα για να δείτε τη διαδρομή του στο σώμα, τους τομείς των δακτύλων και την περιγραφή του.&lt;br&gt;&lt;br&gt;Για κάθε μεσημβρινό δίνονται δύο τιμές, σε παρένθεση μετά το όνομά του και ως τα δύο τετράγωνα πριν από αυτό: η ενέργεια (το αριστερό τετράγωνο), η μέση ενέργεια των τομέων του σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule, και η ισορροπία (το δεξί τετράγωνο), πόσο κοντά είναι οι ενέργειες της αριστερής και της δεξιάς του πλευράς, όπου 100% σημαίνει ίσες.&lt;br&gt;&lt;br&gt;Ένας μεσημβρινός που έχει τομείς μόνο στο ένα χέρι δεν έχει δεύτερη πλευρά για σύγκριση, επομένως δεν εμφανίζει ισορροπία και το δεξί του τετράγωνο μένει κενό.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>Σε αυτή την καρτέλα βλέπετε τις συνολικές παραμέτρους ολόκληρης της σάρωσης. Είναι διαθέσιμες για πλήρεις σαρώσεις και για σαρώσεις στρες.&lt;br&gt;&lt;br&gt;&lt;b&gt;Στρες&lt;/b&gt; – η ένταση του νευρικού συστήματος: «Ήρεμο» 0,0 έως 2,0, «Βέλτιστο» 2,0 έως 3,0, «Αυξημένο» 3,0 έως 4,0, «Υψηλό» 4,0 έως 6,0, «Πολύ υψηλό» 6,0 έως 8,0, «Υπερβολικό» 8,0 έως 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Ενέργεια&lt;/b&gt; – το ενεργειακό απόθεμα ολόκληρου του σώματος: «Χαμηλή» κάτω από 20, «Μειωμένη» 20 έως 40, «Βέλτιστη» 40 έως 60, «Αυξημένη» 60 έως 80, «Υψηλή» πάνω από 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Ισορροπία οργάνων&lt;/b&gt; – πόσο ομοιόμορφα μοιράζεται η ενέργεια των ζυγών οργάνων ανάμεσα στην αριστερή και τη δεξιά πλευρά: «Πολύ χαμηλή» κάτω από 40%, «Χαμηλή» 40% έως 70%, «Βέλτιστη» 70% έως 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Ανισορροπία οργάνων, %&lt;/b&gt; – ποια πλευρά υπερισχύει και πόσο έντονα· οι αρνητικές τιμές σημαίνουν το αριστερό χέρι, οι θετικές το δεξί: «Βέλτιστη» -5 έως 5, «Μέτρια» 5 έως 10, «Υψηλή» 10 έως 15 προς οποιαδήποτε κατεύθυνση.&lt;br&gt;&lt;br&gt;&lt;b&gt;Αριθμός οργάνων σε ανισορροπία&lt;/b&gt; – πόσα όργανα έχουν περισσότερη ενέργεια αριστερά (αριστερή στήλη) και δεξιά (δεξιά στήλη): «Βέλτιστος» έως 5, «Μέτριος» 5 έως 10, «Υψηλός» πάνω από 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Μέση ενέργεια ανισορροπίας&lt;/b&gt; – πόσο μεγάλη είναι η διαφορά ανάμεσα στις πλευρές, σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule: «Βέλτιστη» έως 1,5, «Μέτρια» 1,5 έως 2,3, «Υψηλή» πάνω από 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Η τιμή κάθε οργάνου και συστήματος βασίζεται στην παράμετρο Εμβαδόν της λάμψης: τον λόγο μεταξύ της λάμψης του κυλίνδρου βαθμονόμησης και της λάμψης του δακτύλου.&lt;br&gt;&lt;br&gt;Ο αριστερός κύκλος δείχνει τους τομείς του αριστερού χεριού, ο δεξιός κύκλος εκείνους του δεξιού χεριού. Ο πράσινος δακτύλιος είναι το βέλτιστο εύρος από -1 έως 1· τα σημεία μέσα σε αυτόν είναι μειωμένα (κάτω από -1) ή χαμηλά (κάτω από -2), τα σημεία έξω από αυτόν αυξημένα (πάνω από 1) ή υψηλά (πάνω από 2). Η επιλογή «Εμφάνιση βέλτιστου διαγράμματος εμβαδού» σχεδιάζει το βέλτιστο εύρος ως αναφορά.&lt;br&gt;&lt;br&gt;Ένας τομέας που διαφέρει πολύ ανάμεσα στο αριστερό και το δεξί διάγραμμα δείχνει ανισορροπία του αντίστοιχου οργάνου ή συστήματος: συγκρίνετε τις δύο πλευρές τομέα προς τομέα. Οι διαφορές που επανέρχονται σε πολλές σαρώσεις έχουν μεγαλύτερη σημασία από μια μεμονωμένη. Κάντε κλικ σε έναν τομέα για να ανοίξετε την εικόνα του δακτύλου.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Η τιμή κάθε οργάνου και συστήματος βασίζεται στην παράμετρο Ενέργεια (Εμβαδόν * Ένταση * Συντελεστής διόρθωσης).&lt;br&gt;&lt;br&gt;Οι τιμές είναι σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule: έως 2 χαμηλή, 2 έως 4 μειωμένη, 4 έως 6 βέλτιστη, 6 έως 8 αυξημένη, πάνω από 8 υψηλή. Το ενεργειακό απόθεμα κάτω από το διάγραμμα δείχνει πόση ενέργεια έχει διαθέσιμη το σώμα.&lt;br&gt;&lt;br&gt;Όπως και στο διάγραμμα εμβαδού, ο αριστερός κύκλος είναι το αριστερό χέρι και ο δεξιός κύκλος το δεξί χέρι· ένας τομέας που διαφέρει πολύ ανάμεσα στους δύο δείχνει ανισορροπία του αντίστοιχου οργάνου ή συστήματος.&lt;br&gt;&lt;br&gt;Η επιλογή «Εμφάνιση διαγράμματος εμβαδού» προβάλλει τις τιμές εμβαδού πάνω στις τιμές ενέργειας. Οι τομείς των οποίων η ενέργεια είναι πολύ πάνω από ό,τι υποδηλώνει το εμβαδόν τους σημειώνονται με κίτρινο, όσοι είναι πολύ κάτω με κόκκινο, οι υπόλοιποι με πράσινο.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Λίστα οργάνων και συστημάτων που έχουν τομείς και στα δύο χέρια. Προσέξτε τις επισημασμένες στήλες, καθώς και τις υψηλότερες και χαμηλότερες στήλες, ακόμη κι αν δεν είναι επισημασμένες.&lt;br&gt;Αχνές στήλες – ανισορροπία κάτω από 20%, φυσιολογική.&lt;br&gt;Επισημασμένες στήλες – κατάσταση ανισορροπίας, σημαντική (πάνω από 20%) διαφορά ενέργειας μεταξύ αριστερού και δεξιού χεριού.&lt;br&gt;Παροδική ανισορροπία μπορεί να εμφανιστεί σχεδόν σε οποιοδήποτε όργανο ή σύστημα – μπορεί να είναι φυσιολογική αντίδραση προσαρμογής του οργανισμού σε εσωτερικές ή εξωτερικές διεργασίες/επιδράσεις.&lt;br&gt;Για την ερμηνεία είναι σημαντικό να δείτε τα αποτελέσματα πολλών σαρώσεων του ίδιου ατόμου και να βρείτε τις στήλες που είναι συχνά ή διαρκώς σε ανισορροπία.&lt;br&gt;Για παράδειγμα, αν μια στήλη είναι επισημασμένη μόνο σε 1 σάρωση από τις 4, πιθανότατα πρόκειται για παροδική προσαρμογή. Τίποτα ανησυχητικό.&lt;br&gt;Ανισορροπία πάνω από 40% θεωρείται σημαντική ακόμη κι αν καταγράφηκε μόνο μία φορά. Δείτε την πραγματική τιμή ανισορροπίας στην καρτέλα «Ενέργεια οργάνων».&lt;br&gt;&lt;i&gt;&lt;b&gt;Συμβουλή&lt;/b&gt;: Βρείτε το πολύ 3 όργανα με τη μεγαλύτερη ανισορροπία και εστιάστε σε αυτά.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Πλήρης λίστα οργάνων και συστημάτων με τα αντίστοιχα επίπεδα Ενέργειας και Ισορροπίας.&lt;br&gt;Οι τιμές είναι ίδιες με εκείνες της καρτέλας «Ισορροπία» και των διαγραμμάτων «Ενεργειακό απόθεμα», συν τις μέσες τιμές για ολόκληρο το σύστημα.&lt;br&gt;Εδώ μπορείτε να αξιολογήσετε όχι μόνο τις παραμέτρους Ενέργεια και Ισορροπία, αλλά και να κάνετε οπτική ανάλυση της λάμψης και να δείτε ποιοι τομείς λαμβάνονται υπόψη.&lt;br&gt;Το αριστερό τετράγωνο αντιπροσωπεύει την τιμή της Ενέργειας και το δεξί την τιμή της Ισορροπίας. Οι πραγματικές τιμές δίνονται σε παρένθεση αμέσως μετά το όνομα του οργάνου ή του συστήματος, με την ίδια σειρά.&lt;br&gt;Στο πεπτικό σύστημα τα περισσότερα όργανα έχουν τομείς μόνο στο ένα χέρι – επομένως δεν έχουν την παράμετρο Ισορροπία (καθώς δεν μπορεί να υπολογιστεί). Για αυτά τα όργανα βλέπετε μόνο την παράμετρο Ενέργεια.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Αυτό το γράφημα εξαρτάται από την ημερομηνία γέννησης, καθώς και οι 3 βιορυθμοί – σωματικός, συναισθηματικός και διανοητικός – υπολογίζονται από αυτή την ημερομηνία. Αν η καρτέλα του ατόμου δεν έχει ημερομηνία γέννησης, η καρτέλα Βιορυθμοί δεν εμφανίζεται στα αποτελέσματα της σάρωσης.&lt;br&gt;&lt;br&gt;Κάθε κύκλος έχει τη δική του διάρκεια (μήκος κύματος). Μπορείτε να επιλέξετε τους μήνες για τους οποίους θέλετε να δείτε την πρόγνωση.&lt;br&gt;&lt;br&gt;Προσέξτε τις ημέρες κατά τις οποίες και οι 3 κύκλοι βρίσκονται στο χαμηλότερο σημείο (υπολειτουργία). Αυτές οι ημέρες μπορεί να αποτελούν δύσκολη περίοδο για το άτομο. Ζητήστε από το άτομο να είναι πιο προσεκτικό αυτές τις ημέρες.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Αναφορά ενέργειας)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της μουσικής: λείπει ο ήχος %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Η μουσική αποθηκεύτηκε στο %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>Α/Δ</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Χαμηλότερη ενέργεια</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Κανένα όργανο ή σύστημα δεν έχει ενέργεια κάτω από τη βέλτιστη ζώνη.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Μεγαλύτερη ανισορροπία</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Κανένα ζυγό όργανο δεν διαφέρει περισσότερο από %1% ανάμεσα στην αριστερή και τη δεξιά πλευρά.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Κανένα όργανο δεν είναι σε ανισορροπία.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Αριθμός οργάνων σε ανισορροπία: %1 στην αριστερή πλευρά, %2 στη δεξιά πλευρά.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Κανένα ζυγό όργανο ή σύστημα δεν διαφέρει περισσότερο από %1% ανάμεσα στην αριστερή και τη δεξιά πλευρά.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Αυτή η συνεδρία μετρήθηκε εκτός σύνδεσης και δεν έχει αναλυθεί: η υπηρεσία υπολογίζει τα αποτελέσματά της όταν ανέβει η συνεδρία. Μέχρι τότε εμφανίζονται μόνο οι εικόνες των δαχτύλων της.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Αυτή η συνεδρία δεν έχει αποτελέσματα ανάλυσης: προκύπτουν και από τα δέκα δάχτυλα, και μετρήθηκαν %1 από αυτά.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Αυτή η συνεδρία δεν έχει αποτελέσματα ανάλυσης: η υπηρεσία δεν εξήγαγε κανένα από τις εικόνες των δαχτύλων της.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Ισορροπία Yin – Yang</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Μεσημβρινός</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Χαμηλή&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Βέλτιστη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Αυξημένη&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Υψηλή&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Τελευταίες σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Μετρήσεις</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Αποστολή σε χρήστη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Φιλτράρισμα κατά ημερομηνία</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Φιλτράρισμα κατά τύπο</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Αποκοπή για επικόλληση σε άλλη καρτέλα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Επικόλληση μέτρησης</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Πληκτρολογήστε για εισαγωγή κειμένου...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Χωρίς ετικέτα</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Κενή ετικέτα</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Επεξεργασία ετικετών...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Διαγραφή της μέτρησης;</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Εισαγάγετε το ΟΝΟΜΑ ΣΥΝΔΕΣΗΣ του χρήστη %1 στον οποίο θα σταλεί η μέτρηση.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Σφάλμα κατά την αποστολή της μέτρησης.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Μη έγκυρο όνομα σύνδεσης.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Η μέτρηση έχει ήδη σταλεί.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Η μέτρηση στάλθηκε.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Η σημείωση της μέτρησης της %1 δεν έχει αποθηκευτεί.
Θέλετε να την αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της σημείωσης της μέτρησης της %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου μέτρησης.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>το έγγραφο δεν ελήφθη ολόκληρο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Ενεργειακές σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Από τον χρήστη</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Ληφθείσες σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Πριν-Μετά</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Σάρωση διαλογισμού</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Μη έγκυρη τιμή επιστροφής.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Η σειρά περιβάλλοντος του/της %1 που ξεκίνησε στις %2 δεν μεταφορτώθηκε: %3 Διατηρείται και θα σταλεί ξανά στην επόμενη εκκίνηση.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Ο τύπος συνεδρίας %1 είναι άγνωστος.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Η σειρά περιβάλλοντος του/της %1 που ξεκίνησε %2 καταγράφηκε με τη σύνδεση %3. Διατηρείται και θα αποσταλεί όταν συνδεθεί ο/η %3.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Επιλογές εξαγωγής</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Τομείς</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Επιλέξτε τουλάχιστον μία παράμετρο και έναν τομέα</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Φόρτωση εικόνων...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Αλλαγή μεγέθους εικόνας...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Αντιγραφή εικόνας στο πρόχειρο</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Δεν είναι δυνατή η εισαγωγή του %1: δεν είναι εικόνα και ως κείμενο είναι μεγαλύτερο από %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Ουροδόχος κύστη</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Ουροδόχος κύστη (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Αυχενική μοίρα σπονδυλικής στήλης</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Αυχενική μοίρα σπονδυλικής στήλης (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Κόκκυγας</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Κόκκυγας (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Παχύ έντερο</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Παχύ έντερο (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Καρδιά (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Ορμονικό σύστημα</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Ορμονικό σύστημα (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Ανοσοποιητικό σύστημα (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Γνάθος</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Γνάθος (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Νεφρός</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Νεφρός (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Ήπαρ (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Οσφυϊκή μοίρα σπονδυλικής στήλης</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Οσφυϊκή μοίρα σπονδυλικής στήλης (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Πνεύμονες</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Πνεύμονες (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Νευρικό σύστημα (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Ιερό οστό (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Στομάχι</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Στομάχι (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Θωρακική μοίρα σπονδυλικής στήλης</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Θωρακική μοίρα σπονδυλικής στήλης (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Αφαίρεση εικόνας δακτύλου</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Κανον. εμβαδόν</translation>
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
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Επίπεδο θορύβου</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Αρχική γωνία</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Τελική γωνία</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Αρχικός δείκτης περιγράμματος</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Τελικός δείκτης περιγράμματος</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Δεξιός αντίχειρας</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Δεξιός δείκτης</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Δεξιός μέσος</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Δεξιός παράμεσος</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Δεξί μικρό</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Αριστερός αντίχειρας</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Αριστερός δείκτης</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Αριστερός μέσος</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Αριστερός παράμεσος</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Αριστερό μικρό</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Αντίχειρας δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Δείκτης δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Μέσος δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Παράμεσος δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Μικρό δάκτυλο δεξιού χεριού</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Αντίχειρας αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Δείκτης αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Μέσος αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Παράμεσος αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Μικρό δάκτυλο αριστερού χεριού</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Επιλογές αναφοράς</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Σχετικά με το Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Μεσημβρινοί Yin - Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Λειτουργική κατάσταση οργάνων και συστημάτων</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Συμπεράσματα και συστάσεις</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Ένθεση βαθύτερη από %1 επίπεδα.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Το στοιχείο ανώτατου επιπέδου %1 είναι τιμή, όχι κόμβος.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Αριθμός εικονοστοιχείων</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Διακοπείσα μέτρηση</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Διατήρηση</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Η διακοπείσα μέτρηση του/της %1 δεν μπόρεσε να διατηρηθεί: %2. Παραμένει και θα προταθεί ξανά στην επόμενη εκκίνηση.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Βρέθηκε διακοπείσα σειρά περιβάλλοντος του/της %1 (ξεκίνησε %2, καταγεγραμμένες τιμές: %3). Να διατηρηθεί ως μέτρηση εκτός σύνδεσης για μεταγενέστερη αποστολή ή να απορριφθεί;</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Βρέθηκε διακοπείσα μέτρηση του/της %1 (ξεκίνησε %2, ληφθέντα δάχτυλα: %3). Να διατηρηθεί ως μέτρηση εκτός σύνδεσης για μεταγενέστερη αποστολή ή να απορριφθεί;</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Μη έγκυρη τιμή επιστροφής</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Ετικέτες [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Προσθήκη ετικετών</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Μετάβαση σε</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Διαγραφή ετικέτας;</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Η σειρά είναι μικρότερη από το διάστημα: δεν προστέθηκε καμία ετικέτα.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Διάστημα ετικετών</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> λεπτά</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Επίθημα</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Ελληνικά</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Υπόμνημα</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Μέσ.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Σύνδεση</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Να με θυμάσαι</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Δεν χρειάζεστε σύνδεση;</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Εργασία εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Διαγραφή του λογαριασμού μου</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ξεχάσατε τον κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Σύνδεση</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Χρησιμοποιείτε παλιά έκδοση του λογισμικού %1. Ενημερώστε το %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Η υπηρεσία απέρριψε τη σύνδεση (σφάλμα %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Δεν είναι δυνατή η προετοιμασία της πηγής δεδομένων: η διεύθυνση της υπηρεσίας «%1» δεν είναι έγκυρη (ρύθμιση %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Η σύνδεση ακυρώθηκε.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Η υπηρεσία δεν απάντησε εγκαίρως. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Άξονας Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Χειροκίνητη κλίμακα</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Ελάχιστο</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Μέγιστο</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Έξοδος</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Αρχείο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Ο λογαριασμός μου</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Πρόσφατες</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ληφθείσες</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Μεταφόρτωση μετρήσεων εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Καταγεγραμμένα βίντεο</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Προβολή πληροφοριών αποσφαλμάτωσης...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε τη μέτρηση.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Δεν είναι δυνατό το κλείσιμο κατά τη μεταφόρτωση.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Άνοιγμα αρχείου...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Αρχεία %1 (*.gmd);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Αρχεία ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Γίνεται αποθήκευση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Κάντε υπομονή. Αυτό μπορεί να διαρκέσει λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή των πληροφοριών αποσφαλμάτωσης στο %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Είναι διαθέσιμη νέα έκδοση του %1 (&lt;b&gt;%2&lt;/b&gt;). Θέλετε να γίνει λήψη και εγκατάσταση τώρα;</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος ενημέρωσης. Το %1 συνεχίζει με την τρέχουσα έκδοση.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Οι πληροφορίες αποσφαλμάτωσης αποθηκεύτηκαν στο %1.</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Αποθήκευση σε CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλεγμένων</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλεγμένων σε νέο αρχείο</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλεγμένων</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Τοποθετήστε ετικέτες στην αρχή και στο τέλος των περιοχών επίδρασης και των περιοχών υποβάθρου. Με τον υπολογισμό θα αξιολογηθεί η στατιστική διαφορά μεταξύ αυτών των περιοχών. Χρησιμοποιήστε το δεξί κουμπί του ποντικιού για να προσθέσετε ετικέτα.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Υποδραστήριο / γεωπαθογόνο στρες</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Χωρίς χρήση</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Επιβραδύνει δραστικά, απορροφά την ενέργεια</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Χαμηλή δραστηριότητα</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Διαλογισμός</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Επιβράδυνση του μεταβολισμού, ηρέμηση</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Κανονική δραστηριότητα</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Ύπνος, αποκατάσταση ενέργειας, ξεκούραση</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Διατήρηση της φυσιολογικής λειτουργικής δραστηριότητας</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Υψηλή δραστηριότητα</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Εργασία, αθλητικές δραστηριότητες</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Ενεργοποίηση του μεταβολισμού</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Υπερδραστήριο</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Υπερδιέγερση, γρήγορη εξάντληση</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Ανώμαλο</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Χαοτικές μεταβολές του επιπέδου στρες</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Αριθμός σημείων</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Απόκλιση S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Έλεγχος t του Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Έλεγχος U των Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Επίπεδο δραστηριότητας του περιβάλλοντος</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>σχετ. μον.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Τύπος περιβάλλοντος</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Επίδραση στο άτομο</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Αποθήκευση σε CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλεγμένων</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλεγμένων σε νέο αρχείο</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλεγμένων</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Ιαν</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Φεβ</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Μαρ</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Απρ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μαΐ</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Ιουν</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Ιουλ</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Αυγ</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Σεπ</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Οκτ</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Νοε</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Δεκ</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Απόκλιση εμβαδού</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Εντροπία</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Μέσο εμβαδόν</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Το επίπεδο της ψυχοδυναμικής</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Υπεροχή των διεργασιών διέγερσης</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Υπεροχή των διεργασιών αναστολής</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Σταθερή ψυχοδυναμική. Το νευρικό σύστημα είναι ισχυρό: η κατάσταση είναι αρμονική και σταθερή και πιθανότατα το άτομο είναι ικανοποιημένο από τη ζωή.&lt;br&gt;- Η προσοχή εστιάζεται σε μία εργασία και έναν στόχο.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Ευκίνητη ψυχοδυναμική. Το άτομο ασχολείται με πολλές εργασίες ταυτόχρονα που κοστίζουν ενέργεια, με πάρα πολλές εργασίες ή με λίγες σημαντικές εργασίες που τραβούν την προσοχή προς διαφορετικές κατευθύνσεις.&lt;br&gt;- Η ψυχική ή σωματική κόπωση μπορεί επίσης να εμποδίζει το άτομο να συγκεντρωθεί για πολύ.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Ασταθής ψυχοδυναμική. Η αστάθεια είναι υψηλή και το νευρικό σύστημα αδύναμο: το άτομο είναι πολύ νευρικό, οι στόχοι και οι σκέψεις πηδούν από το ένα στο άλλο.&lt;br&gt;- Το άγχος είναι υψηλό· είναι πιθανή αποσυγκέντρωση ή πανικός.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Το επίπεδο αυτοπραγμάτωσης του ατόμου.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Σταθερότητα της κοινωνικής αυτοαντίληψης, άνεση του κοινωνικού περιβάλλοντος.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Έλεγχος της κατάστασης.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Συναισθηματική αστάθεια.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Ετοιμότητα για επικοινωνία.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ισορροπία συνειδητού-υποσυνείδητου.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Το επίπεδο διανοητικής συγκέντρωσης.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Άτομο με αυτοπεποίθηση και συγκεκριμένο στόχο.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Ανάγκη να αναδειχθεί ή να αποδείξει την αξία του σε πάρα πολλούς ανθρώπους ή σε πάρα πολλά πράγματα.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Πολύ ανασφαλής: ανησυχεί για το πώς τον βλέπουν οι άλλοι ή πανικοβάλλεται με τις αλλαγές στη ζωή.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Χαλαρός και γεμάτος εμπιστοσύνη· άνετος στο περιβάλλον, με συγκεκριμένο στόχο.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Πολλές εξίσου ουσιώδεις εργασίες αλλάζουν συνεχώς τα σχέδια του ατόμου.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Στρες από απώλεια του αισθήματος ασφάλειας ή από μεγάλες αλλαγές στη ζωή.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Σε γαλήνη: δεν χρειάζεται έλεγχος ή μόνο ο έλεγχος μιας συγκεκριμένης κατάστασης.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Πάρα πολλές αλλαγές ταυτόχρονα ή τυχαία γεγονότα βαραίνουν πολύ.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Πανικός από παράλογο φόβο ή από δυσμενή γεγονότα εκτός ελέγχου.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Ικανοποιημένος από τη συναισθηματική επαφή· η προσοχή είναι σε συγκεκριμένα πρόσωπα.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Ευκίνητη ιδιοσυγκρασία ή πολλά αντικείμενα συναισθήματος ταυτόχρονα.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Σοβαρό στρες, πανικός ή ασταθής ψυχοσυναισθηματική κατάσταση.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Αρμονικός: καμία ανάγκη για επικοινωνία, αλλά ούτε και απροθυμία.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Σύγκρουση ανάμεσα στην ανάγκη για επικοινωνία και στη μη ετοιμότητα γι&apos; αυτήν.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Έντονη σύγκρουση ανάμεσα στην ανάγκη για επικοινωνία και στη μη ετοιμότητα γι&apos; αυτήν, μέχρι τον πανικό.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Αρμονία και ηρεμία· καμία απόφαση που απαιτεί διαίσθηση.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Άγχος από κίνδυνο που γίνεται αισθητός αλλά δεν μπορεί να εντοπιστεί ή από πάρα πολλά ενοχλητικά πράγματα.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Τάση για κρίσεις πανικού· ασταθής, αγχώδης κατάσταση.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Γεμάτος δύναμη· οι διανοητικές εργασίες είτε απουσιάζουν είτε είναι σαφώς καθορισμένες.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Ευκίνητος χαρακτήρας ή πολλές εξίσου σημαντικές διανοητικές εργασίες.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Αποσυγκέντρωση και αφηρημάδα λόγω στρες, ασθένειας ή ουσιών.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Καταθλιπτικός ή τόσο κουρασμένος που η γνώμη των άλλων δεν έχει πια σημασία.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Εξαντλημένος: δεν έχει απομείνει δύναμη για βελτίωση της άνεσης ή των σχέσεων.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Εξαντλημένος: ο έλεγχος της κατάστασης δεν είναι δυνατός.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Κουρασμένος, ίσως καταθλιπτικός· τα συναισθήματα δεν εκδηλώνονται.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Πολύ κουρασμένος και μη έτοιμος για επικοινωνία.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Παράλογος φόβος για συγκεκριμένο αντικείμενο ή προσκόλληση σε απόφαση που πάρθηκε χωρίς δεδομένα.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Πολύ κουρασμένος και ανίκανος για διανοητική εργασία.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Ανάγκη να αποδείξει κάτι στον εαυτό του ή σε κοντινά πρόσωπα.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Ανάγκη για άνεση για τον εαυτό και τους αγαπημένους, για μοναξιά ή για σωματική επαφή.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Ανάγκη για διαχείριση και έλεγχο μέσα στην οικογένεια.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Τα συναισθήματα στρέφονται σε συγκεκριμένα κοντινά πρόσωπα.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Ανάγκη για επικοινωνία μόνο με κοντινά πρόσωπα ή για συγκεκριμένο θέμα.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Πρόβλεψη γεγονότων ή λήψη αποφάσεων υπό αβεβαιότητα σε προσωπικά ζητήματα· διαισθητική αντίληψη ενός κοντινού προσώπου.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Διανοητική συγκέντρωση για προσωπικούς σκοπούς.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Ανάγκη να αναδειχθεί ως ειδικός ή ηγέτης στην κοινωνία.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Ανάγκη για ενεργή, φιλική ατμόσφαιρα έξω ή για αλλαγή περιβάλλοντος.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Ανάγκη για διαχείριση και έλεγχο στην κοινωνία.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Εργασία ή στόχος ζωής αφιερωμένος στη φροντίδα και την αγάπη για τους ανθρώπους.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Ανάγκη για επικοινωνία με την κοινωνία.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Πρόβλεψη γεγονότων ή λήψη αποφάσεων υπό αβεβαιότητα στην εργασία ή στην κοινωνία.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Διανοητική συγκέντρωση για επαγγελματικούς ή κοινωνικά σημαντικούς σκοπούς.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Υπερδραστηριότητα και έντονη συναισθηματική διέγερση.&lt;br&gt;- Μονότονη εργασία με συγκέντρωση δεν είναι δυνατή αυτή τη στιγμή.&lt;br&gt;- Χρειάζεται έντονη σωματική δραστηριότητα για να ηρεμήσει.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Ξεκινά να δρα εύκολα και γρήγορα και ταιριάζει σε ενεργητικές εργασίες.&lt;br&gt;- Η διανοητική εργασία με συγκέντρωση χρειάζεται ήρεμο περιβάλλον.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Έντονα ανασταλμένη κατάσταση: διαλογισμός ή βαθιά συγκέντρωση ή σοβαρή κόπωση.&lt;br&gt;- Γρήγορη, ενεργητική εργασία δεν είναι δυνατή αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Τάση για καθιστική εργασία, με συγκέντρωση και επιμέλεια.&lt;br&gt;- Αποδίδει καλύτερα στην ησυχία με λίγους ανθρώπους γύρω.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Ισορροπημένη κατάσταση.&lt;br&gt;- Ανταποκρίνεται σε κάθε οικεία εργασία, ενεργητική ή που απαιτεί συγκέντρωση.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Τα δεδομένα βαθμονόμησης δεν υπάρχουν ή είναι παρωχημένα. Προχωρήστε σε βαθμονόμηση.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Περιμένετε. Αξιολόγηση στο παρασκήνιο.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ανεμιστήρας</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Αυτόματος καθαρισμός</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Έλλειψη πάνω</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Επιλέξτε δάκτυλο για σάρωση</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το δάκτυλό σας στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Σειρά σαρώσεων</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Τοποθετήστε τον μεταλλικό κύλινδρο στο παράθυρο του φακού της συσκευής και κάντε κλικ στην &lt;b&gt;Έναρξη&lt;/b&gt;. Πριν από τη βαθμονόμηση καθαρίστε τις γυάλινες επιφάνειες με στεγνό πανί.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Δεν είναι δυνατή η εύρεση της συσκευής %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Συνδέστε τώρα τη συσκευή στον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Η βαθμονόμηση απέτυχε!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ελέγξτε τη θέση του μεταλλικού κυλίνδρου και τα δύο άκρα επαφής του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν αυτό το μήνυμα εμφανιστεί ξανά, επικοινωνήστε με τον αντιπρόσωπό σας.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το ένθετο του μεταλλικού κυλίνδρου, αερίστε την περιοχή γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το ένθετο του μεταλλικού κυλίνδρου.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Προετοιμασία των αποτελεσμάτων σας</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Κάντε υπομονή. Αυτό μπορεί να διαρκέσει λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Επανυπολογισμός δακτύλων</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το αντικείμενο στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Ο υπολογισμός και η απεικόνιση δεν είναι διαθέσιμα σε λειτουργία εκτός σύνδεσης. Πραγματοποιήστε τη σάρωση Corvane εκτός σύνδεσης και συνδεθείτε στο λογισμικό %1 για να δείτε τα αποτελέσματα.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Επιλέξτε τον φάκελο που περιέχει τις εικόνες των δακτύλων</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Η σάρωση ολοκληρώθηκε. Κάντε κλικ στην &lt;b&gt;Ανάλυση&lt;/b&gt; για υποβολή.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Περιμένετε %1 δευτερόλεπτα...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το δάκτυλο &lt;b&gt;%1&lt;/b&gt; στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Διακοπή της μέτρησης;</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Αλλαγή του τρέχοντος δακτύλου και επανυπολογισμός;</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Αφαίρεση της εικόνας δακτύλου;</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ανεμιστήρας (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Η βαθμονόμηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Ο εξομοιωτής κάμερας δεν μπορεί να βαθμονομηθεί: η λάμψη του δεν ακολουθεί την ισχύ. Μια εκτέλεση ελέγχει μόνο τις εικόνες του με τις τιμές βαθμονόμησης που δίνει η υπηρεσία γι&apos; αυτόν.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Τα δάκτυλα που καταγράφηκαν σε αυτή τη μέτρηση δεν έχουν αποθηκευτεί ακόμη.
Θέλετε να αναλύσετε τη μέτρηση πριν φύγετε;</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Η μέτρηση δεν έχει ολοκληρωθεί ακόμη, οπότε δεν μπορεί να αναλυθεί: τα δάκτυλα που καταγράφηκαν μέχρι τώρα χάνονται αν φύγετε.
Απόρριψη και έξοδος από τη μέτρηση;</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Η σειρά καταγράφεται ακόμη και δεν έχει αποθηκευτεί.
Θέλετε να τη σταματήσετε και να αποθηκεύσετε ό,τι κατέγραψε;</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Η σειρά λαμβάνει ακόμη εικόνες, οι οποίες δεν έχουν αποθηκευτεί.
Θέλετε να τη σταματήσετε και να κρατήσετε τις εικόνες που έχουν ληφθεί ως τώρα;</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Τα δάκτυλα που καταγράφηκαν σε αυτή τη μέτρηση δεν έχουν αποθηκευτεί ακόμη.
Θέλετε να κρατήσετε τη μέτρηση για μεταγενέστερη μεταφόρτωση πριν φύγετε;</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Η μέτρηση δεν έχει ολοκληρωθεί ακόμη και τα δάκτυλα που καταγράφηκαν ως τώρα δεν έχουν αποθηκευτεί.
Θέλετε να τα κρατήσετε ως μέτρηση εκτός σύνδεσης για μεταγενέστερη μεταφόρτωση;</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Η σειρά σταμάτησε πριν καταγράψει οτιδήποτε, γι&apos; αυτό δεν αποθηκεύτηκε τίποτα.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Η σειρά δεν έχει καταγράψει τίποτα ακόμη, οπότε δεν υπάρχει τίποτα για αποθήκευση.
Θέλετε να τη σταματήσετε και να αποχωρήσετε;</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Η σειρά έχει τελειώσει, γι&apos; αυτό η ετικέτα δεν προστέθηκε.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Ανάλυση (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Εικόνες που λήφθηκαν: %1 από τις %n που χρειάζεται η ανάλυση.</numerusform>
            <numerusform>Εικόνες που λήφθηκαν: %1 από τις %n που χρειάζεται η ανάλυση.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Νέα μέτρηση</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Λειτουργία εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Εισαγάγετε όνομα ατόμου ή περιβάλλοντος:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Εισαγάγετε το όνομα, την ημερομηνία γέννησης και το φύλο ενός υπάρχοντος χρήστη ακριβώς όπως εμφανίζονται στον λογαριασμό σας. Αν συμπληρωθούν τα πεδία «Εργασία εκτός σύνδεσης» για νέο χρήστη, θα δημιουργηθεί αυτόματα νέο προφίλ στην επόμενη σύνδεση.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Αρχίστε να πληκτρολογείτε...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Επιλέξτε τύπο σάρωσης:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Εισαγωγή παλαιών</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Η σάρωση αποθηκεύτηκε. Για να δείτε τα αποτελέσματα, συνδεθείτε στο λογισμικό και κάντε κλικ στη &lt;b&gt;Μεταφόρτωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε τη μέτρηση.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>δάκτυλο</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(στατιστικά)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>Το %1 υπάρχει ήδη. Αντικατάσταση;</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Πολύ υψηλή</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin της Καρδιάς</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin των Πνευμόνων</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin του Ήπατος</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin της Σπλήνας</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin των Νεφρών</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin του Περικαρδίου</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang του Λεπτού εντέρου</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang του Παχέος εντέρου</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang της Χοληδόχου κύστης</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang του Στομάχου</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang του Τριπλού θερμαστή</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang της Ουροδόχου κύστης</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Καρδιά (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Κάφα</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Νεφρός</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Νεφρός (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Ήπαρ (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Πνεύμονες</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Πνεύμονες (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Πίτα</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>Ουροποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>Στοιχείο: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Καρδιαγγειακό σύστημα&lt;br /&gt;- Εγκεφαλικός φλοιός&lt;br /&gt;- Υποθάλαμος και υπόφυση&lt;br /&gt;- Φυτικά όργανα&lt;br /&gt;- Εφίδρωση, αντίληψη οσμών&lt;br /&gt;- Μέγ. – 11-13 ώ.· ελάχ. – 23-1 ώ.&lt;!-- sep --&gt;Διέπει την κυκλοφορία του αίματος, τα αγγεία και τον νου. Οι ανισορροπίες εκδηλώνονται ως αίσθημα παλμών, ανήσυχος ύπνος, άγχος και διεγερσιμότητα. Σε ισορροπία χαρίζει χαρά, καθαρή σκέψη και ηρεμία.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Στοιχείο: Μέταλλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Αναπνευστικό σύστημα&lt;br /&gt;- Δέρμα και τρίχωμα σώματος&lt;br /&gt;- Μύτη και λαιμός&lt;br /&gt;- Μέγ. – 3-5 ώ.· ελάχ. – 15-17 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: βήχας, δύσπνοια, συχνά κρυολογήματα, ξηροδερμία. Συναισθηματικές ανισορροπίες: θλίψη, πένθος, απόσυρση. Σε ισορροπία: βαθιά αναπνοή, ανοιχτότητα και ικανότητα να αφήνει κανείς να φύγουν τα πράγματα.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Στοιχείο: Ξύλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Ήπαρ και παραγωγή χολής&lt;br /&gt;- Μύες και τένοντες&lt;br /&gt;- Μάτια και όραση&lt;br /&gt;- Μέγ. – 1-3 ώ.· ελάχ. – 13-15 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: μυϊκή ένταση, πονοκέφαλοι, προβλήματα πέψης και όρασης. Συναισθηματικές ανισορροπίες: θυμός, ευερεθιστότητα, απογοήτευση. Σε ισορροπία: ευελιξία, προγραμματισμός και αποφασιστικότητα.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Στοιχείο: Γη&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Σπλήνα και πάγκρεας&lt;br /&gt;- Πέψη και αφομοίωση&lt;br /&gt;- Συνδετικός ιστός&lt;br /&gt;- Μέγ. – 9-11 ώ.· ελάχ. – 21-23 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: αδύναμη πέψη, κόπωση, βάρος, οίδημα. Συναισθηματικές ανισορροπίες: ανησυχία, υπερβολική σκέψη. Σε ισορροπία: σταθερότητα, συγκέντρωση και φροντίδα.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Στοιχείο: Νερό&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Νεφροί και ουροποιητικό σύστημα&lt;br /&gt;- Οστά, δόντια και ακοή&lt;br /&gt;- Αναπαραγωγικό σύστημα&lt;br /&gt;- Μέγ. – 17-19 ώ.· ελάχ. – 5-7 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: οσφυαλγία, κρύα άκρα, κούραση, προβλήματα ακοής. Συναισθηματικές ανισορροπίες: φόβος, ανασφάλεια. Σε ισορροπία: αντοχή, θέληση και ζωτικότητα.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Στοιχείο: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Προστασία της καρδιάς&lt;br /&gt;- Κυκλοφορία και σεξουαλική λειτουργία&lt;br /&gt;- Συναισθηματικές σχέσεις&lt;br /&gt;- Μέγ. – 19-21 ώ.· ελάχ. – 7-9 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: σφίξιμο στο στήθος, διαταραχές της κυκλοφορίας. Συναισθηματικές ανισορροπίες: ευαλωτότητα, δυσκολία στις σχέσεις. Σε ισορροπία: ζεστασιά, ανοιχτότητα και εμπιστοσύνη.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Στοιχείο: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Λεπτό έντερο&lt;br /&gt;- Διαχωρισμός του καθαρού από το ακάθαρτο&lt;br /&gt;- Ώμοι και αυχένας&lt;br /&gt;- Μέγ. – 13-15 ώ.· ελάχ. – 1-3 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: φούσκωμα, κακή απορρόφηση, πόνος στους ώμους και τον αυχένα. Συναισθηματικές ανισορροπίες: σύγχυση, αναποφασιστικότητα. Σε ισορροπία: καθαρή κρίση και διάκριση.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Στοιχείο: Μέταλλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Παχύ έντερο&lt;br /&gt;- Αποβολή&lt;br /&gt;- Δέρμα, μύτη και δόντια&lt;br /&gt;- Μέγ. – 5-7 ώ.· ελάχ. – 17-19 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: δυσκοιλιότητα ή διάρροια, δερματικά προβλήματα, προβλήματα ιγμορείων. Συναισθηματικές ανισορροπίες: προσκόλληση, πείσμα. Σε ισορροπία: απελευθέρωση και ανανέωση.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Στοιχείο: Ξύλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Χοληδόχος κύστη και χολή&lt;br /&gt;- Πλευρές του σώματος και αρθρώσεις&lt;br /&gt;- Ύπνος&lt;br /&gt;- Μέγ. – 23-1 ώ.· ελάχ. – 11-13 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: πέψη των λιπαρών, πονοκέφαλοι στους κροτάφους, δύσκαμπτες αρθρώσεις. Συναισθηματικές ανισορροπίες: αναποφασιστικότητα, μνησικακία. Σε ισορροπία: θάρρος και σωστή κρίση.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Στοιχείο: Γη&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Στομάχι&lt;br /&gt;- Όρεξη και πέψη&lt;br /&gt;- Μπροστινό μέρος του σώματος&lt;br /&gt;- Μέγ. – 7-9 ώ.· ελάχ. – 19-21 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: καούρα, ναυτία, διαταραγμένη όρεξη. Συναισθηματικές ανισορροπίες: άγχος, δυσαρέσκεια. Σε ισορροπία: γείωση και ικανοποίηση.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Στοιχείο: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Θερμοκρασία σώματος&lt;br /&gt;- Μεταβολισμός του νερού&lt;br /&gt;- Ενδοκρινική ισορροπία&lt;br /&gt;- Μέγ. – 21-23 ώ.· ελάχ. – 9-11 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: ρίγη ή ζέστη, οίδημα, ορμονικές διαταραχές. Συναισθηματικές ανισορροπίες: υπερφόρτωση, έλλειψη αρμονίας. Σε ισορροπία: προσαρμοστικότητα και εσωτερική αρμονία.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Στοιχείο: Νερό&lt;br /&gt;Έλεγχος:&lt;br /&gt;- Ουροδόχος κύστη&lt;br /&gt;- Πλάτη και σπονδυλική στήλη&lt;br /&gt;- Αυτόνομο νευρικό σύστημα&lt;br /&gt;- Μέγ. – 15-17 ώ.&lt;!-- sep --&gt;Σωματικές ανισορροπίες: πόνος στην πλάτη, συχνουρία, ένταση κατά μήκος της σπονδυλικής στήλης. Συναισθηματικές ανισορροπίες: ανησυχία, ζήλια. Σε ισορροπία: επιμονή και ηρεμία.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Μέγεθος σελίδας</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Αριθμοί σελίδων</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Εμφάνιση αριθμών σελίδων</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Κατακόρυφη θέση</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Οριζόντια θέση</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Κεφαλίδα και υποσέλιδο</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Κεφαλίδα</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Υποσέλιδο</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Κενό</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 ίντσες)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 ίντσες</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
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
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(ανάλυση ενεργειακής σάρωσης)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Επιλέξτε τουλάχιστον μία επιλογή</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της εικόνας %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Η εικόνα δηλώνει %1 x %2 εικονοστοιχεία, περισσότερα από τα %3 εκατομμύρια εικονοστοιχεία που επιτρέπονται σε μια εικόνα.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Η εικόνα είναι κατεστραμμένη ή ελλιπής.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Γενικά&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα αρχείου&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Δημιουργία&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Τροποποίηση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Πληροφορίες χρήστη&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Φύλο&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ημερομηνία γέννησης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Προσθήκη σημείωσης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Κατανομή ενέργειας</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Ενεργειακά κέντρα</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Κενή λίστα</translation>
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
        <translation>Ανεπαρκής ελεύθερος χώρος στον δίσκο</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Το %1 χρειάζεται επιπλέον ελεύθερο χώρο. Ελευθερώστε χώρο στον δίσκο διαγράφοντας παλιά ή περιττά αρχεία.

Ελεύθερος χώρος %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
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
        <translation>Σφάλμα</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Όχι</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Τυπικά</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Περισσότερα...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Η συσκευή συνδέθηκε</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Η συσκευή αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Σύνδεση με τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Η απομακρυσμένη σύνδεση πραγματοποιήθηκε</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Η απομακρυσμένη σύνδεση έκλεισε</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Σφάλμα σύνδεσης: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Ορισμός παραμέτρων επεξεργασίας εικόνας...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Ανάγνωση byte... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Εγγραφή byte... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Η υπηρεσία αναμετάδοσης στο %1 δεν ήταν προσβάσιμη (%2). Ελέγξτε τη σύνδεση στο διαδίκτυο και ότι κανένα τείχος προστασίας ή διακομιστής μεσολάβησης δεν αποκλείει το %3· θα ακολουθήσουν νέες προσπάθειες.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>η σύνδεση έκλεισε</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του εγγράφου PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Δεν είναι δυνατή η δημιουργία των εικόνων των σελίδων.</translation>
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
        <translation>Πλάτος εικόνας</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Ύψος εικόνας</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Διατήρηση αναλογίας</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Αλλαγή μεγέθους εικόνας</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου CSV.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>Α</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>Δ</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Κάθε 1 δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Κάθε %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Δεν είναι δυνατή η δημιουργία της μέτρησης στον διακομιστή· επικοινωνήστε με τον διαχειριστή.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Ο διακομιστής αρνήθηκε να δημιουργήσει τη μέτρηση (σφάλμα %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης στον διακομιστή.
Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Ο διακομιστής δεν αποδέχτηκε την εικόνα του δακτύλου (σφάλμα %1). Σαρώστε ξανά το δάκτυλο.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Δεν είναι δυνατή η αποθήκευση της εικόνας δακτύλου στον φάκελο προσωρινής μνήμης.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Δεν είναι δυνατή η δημιουργία του ημερολογίου σειράς %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Η εγγραφή βίντεο σταμάτησε: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμικό</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Δεν είναι δυνατή η έναρξη εγγραφής βίντεο: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Δεν είναι δυνατή η ολοκλήρωση του βίντεο: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Δεν είναι δυνατή η εγγραφή της μέτρησης στο %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Δεν είναι δυνατή η εγγραφή της εικόνας δακτύλου %1: %2. Το δάκτυλο δεν καταγράφηκε· σαρώστε το ξανά όταν υπάρχει χώρος στον δίσκο.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του ημερολογίου σειράς %1: %2. Η σειρά δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του ημερολογίου σειράς %1: %2. Η σειρά σταμάτησε· οι γραμμές που καταγράφηκαν πριν διατηρούνται.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή της μέτρησης στο %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Η σειρά δεν μεταφορτώθηκε: %1 Διατηρείται στις μετρήσεις εκτός σύνδεσης για μεταγενέστερη μεταφόρτωση.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Δεν ήταν δυνατή η ανάλυση της εικόνας της κάμερας, επομένως δεν καταγράφηκε τίποτα. Ελέγξτε τη σύνδεση της κάμερας και σαρώστε ξανά.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του ημερολογίου μέτρησης %1. Η μέτρηση δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Ο φάκελος %1 δεν περιέχει εικόνες που μπορεί να εισαγάγει αυτή η συνεδρία.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Ούτε το ημερολόγιο μέτρησης μπόρεσε να διορθωθεί: μετά από κατάρρευση, η μέτρηση που προσφέρεται μπορεί να διαφέρει από αυτήν.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του ημερολογίου μέτρησης %1. Το δάκτυλο δεν καταγράφηκε· σαρώστε το ξανά όταν υπάρχει χώρος στον δίσκο.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Ούτε το ημερολόγιο μέτρησης %1 μπόρεσε να διορθωθεί, γι&apos; αυτό δεν γράφεται τίποτα πια σε αυτό και δεν λαμβάνεται κανένα δάχτυλο μέχρι να μπορεί να γραφτεί ξανά. Αποθηκεύστε τη μέτρηση για να κρατήσετε τα δάχτυλα που λήφθηκαν.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Επιλογή από τη λίστα:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Επιλεγμένη συσκευή:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Επιλέξτε κατάλληλη συσκευή</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Ανοίγει η πρώτη συσκευή που βρίσκει αυτή η σύνδεση.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Οποιαδήποτε συσκευή</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Εισαγάγετε όνομα φακέλου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Επιλέξτε έγκυρο φάκελο</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Το αρχείο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της συνεδρίας· το παράθυρο παραμένει ανοιχτό.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Αποκοπή επιλεγμένων;</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Ο διακομιστής απέρριψε τη μέτρηση (κωδικός %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της απάντησης του διακομιστή.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης στον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Άρνηση πρόσβασης.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Μεγάλα εικονίδια γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Απλή προβολή</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Γραμμικά γραφήματα</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Παράμετροι γραφημάτων</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Διαβάθμιση</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Ακρίβεια</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Εμφάνιση δευτερολέπτων</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Εμφάνιση σημείων</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Χρώμα ετικετών</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Χρώμα επιλογής</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Κοινοποίηση εικόνας</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Σφάλμα κατά την κοινοποίηση.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Το μήνυμα στάλθηκε.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Εισαγάγετε διεύθυνση e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Εισαγάγετε τη διεύθυνση e-mail του παραλήπτη.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Μη έγκυρη διεύθυνση e-mail.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>δεν είναι δυνατή η εμφάνιση της συνεδρίας</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Επιλογή γραμματοσειράς</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Εύρος ημερομηνιών:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Αυτό το άτομο έχει και συνεδρίες εκτός αυτού του εύρους: η πρώτη στις %1, η τελευταία στις %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Εμφάνιση όλων</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Συνεδρίες πριν από αυτό το εύρος: %n, στις %1.</numerusform>
            <numerusform>Συνεδρίες πριν από αυτό το εύρος: %n, στις %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Συνεδρίες πριν από αυτό το εύρος: %n, από %1 έως %2.</numerusform>
            <numerusform>Συνεδρίες πριν από αυτό το εύρος: %n, από %1 έως %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Συνεδρίες μετά από αυτό το εύρος: %n, στις %1.</numerusform>
            <numerusform>Συνεδρίες μετά από αυτό το εύρος: %n, στις %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Συνεδρίες μετά από αυτό το εύρος: %n, από %1 έως %2.</numerusform>
            <numerusform>Συνεδρίες μετά από αυτό το εύρος: %n, από %1 έως %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Δεν μεταφορτώθηκε</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Μεταφορτώθηκε</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Μεταφόρτωση...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Μετρήσεις εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Τα δεδομένα της μέτρησης ήταν λανθασμένα και δεν μπορούν να υπολογιστούν.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Διαγραφή της μέτρησης;</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Σφάλμα κατά την αποθήκευση του αρχείου %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Δεν είναι δυνατή η εγγραφή της εικόνας δακτύλου %1. Η μέτρηση παραμένει όπως ήταν.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Καμία μέτρηση δεν περίμενε μεταφόρτωση.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>Μεταφορτώθηκαν %1 από %2 μετρήσεις.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμικό</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Λειτουργία τάσης</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Εξαγωγή καρέ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Περιμένετε όσο γίνεται η εξαγωγή των καρέ</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Συνολικός αριθμός αρχείων: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ελεύθερος χώρος: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση του βίντεο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Σφάλμα κατά την εξαγωγή καρέ για το αρχείο «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Διαγραφή του αρχείου;</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Τα καρέ αποθηκεύτηκαν στον φάκελο %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των καρέ</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Αρχεία %1 (*.gmd);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Προβολή δακτύλου</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Παλέτα ενέργειας</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Θέση ιστογράμματος&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ενίσχυση</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Ενέργεια εκκένωσης</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Κύρια</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Ισογραμμή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Γωνία (μοίρες)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Απόσταση</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>δάκτυλο</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Όλοι οι τομείς</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Εσωτερικό περίγραμμα</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Εξωτερικό περίγραμμα</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Πλάτος λάμψης</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Αποθήκευση εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου CSV.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Εμβαδόν&lt;/b&gt; - ποσότητα κβάντων φωτός που παράγει το αντικείμενο, σε μονάδες υπολογιστή (εικονοστοιχεία).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Εμβαδόν (C)&lt;/b&gt; - λόγος του εμβαδού της λάμψης του ORA-γράμματος προς το εμβαδόν της λάμψης του κυλίνδρου βαθμονόμησης (για τομέα ή ολόκληρη εικόνα).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Κανονικοποιημένο εμβαδόν &lt;/b&gt;- ο λόγος του εμβαδού του ORA-γράμματος προς το εμβαδόν του εσωτερικού οβάλ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Ένταση&lt;/b&gt; - μέση ενέργεια της εκπομπής φωτός σε μονάδες υπολογιστή.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Εσωτερικός θόρυβος&lt;/b&gt; - ποσότητα φωτός στο εσωτερικό περίγραμμα του ORA-γράμματος – χαρακτηριστικό της δραστηριότητας του οργανισμού.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Ενέργεια&lt;/b&gt; - ενέργεια του φωτός σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Ενέργεια (C)&lt;/b&gt; - ενέργεια διορθωμένη ως προς το γωνιακό μέγεθος των τομέων.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (συντελεστής εντροπίας)&lt;/b&gt; - ο λόγος του εξωτερικού περιγράμματος του ORA-γράμματος προς το εσωτερικό περίγραμμα.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC (συντελεστής σχήματος)&lt;/b&gt; - υπολογίζεται με τον τύπο: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, όπου L είναι το μήκος του εξωτερικού περιγράμματος του ORA-γράμματος και S το εμβαδόν του ORA-γράμματος.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Κανονικές τιμές των υπολογισμένων παραμέτρων για τομέα ή ολόκληρη εικόνα.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Αυξημένη</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Προβολή αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Αναζήτηση προς τα εμπρός</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Αναζήτηση προς τα πίσω</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ολόκληρες λέξεις</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Επίπεδο μαύρου [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ενίσχυση [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Ενέργεια εκκένωσης [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Συχνότητα, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Επίπεδο ισχύος [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Προσθήκη ατόμου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Επεξεργασία ατόμου</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Διαγραφή ετικέτας;</translation>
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
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Κανένα πρόγραμμα περιήγησης δεν μπόρεσε να ανοίξει τη σελίδα. Ανοίξτε μόνοι σας αυτή τη διεύθυνση:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Η ημερομηνία γέννησης %1 είναι μετά τη σημερινή.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Κανένα πρόγραμμα αναπαραγωγής βίντεο δεν μπόρεσε να ανοίξει το βίντεο. Ανοίξτε αυτό το αρχείο μόνοι σας:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι και τα δύο δάκτυλα είναι σωστά τοποθετημένα - τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι τα δάκτυλα %1 και %2 πιέζονται με ίση δύναμη και βρίσκονται στη σωστή θέση - τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων στα %1 πάνω στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του αντίχειρα δεν πρέπει να είναι μικρότερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση του δείκτη, του μέσου και του παράμεσου στα %1 πάνω στο ηλεκτρόδιο. Τα μεγέθη της εγγεγραμμένης έλλειψης πρέπει να είναι σχεδόν ίσα.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων στα %1 πάνω στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του μικρού δακτύλου δεν πρέπει να είναι μεγαλύτερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Ελέγξτε την κατακόρυφη θέση της μπλε γραμμής του δακτύλου/των δακτύλων στα %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>αριστερά και δεξιά</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
</context>
</TS>
