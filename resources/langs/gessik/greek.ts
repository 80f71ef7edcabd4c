<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Καμία αναζήτηση</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Διαγραφή ιστορικού αναζήτησης</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Σχολιασμός οθόνης</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Εικόνες σχολιασμού: (διπλό κλικ σε εικόνα για εμφάνιση ή απόκρυψη στην οθόνη)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Αφαίρεση εικόνων</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Επιλογή χρώματος διαφάνειας</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Αυτόματη λειτουργία</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Προσθήκη εικόνων σχολιασμού</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Αρχεία εικόνων (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Νέα εγγραφή</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Τύπος λήψης:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Βίντεο οθόνης</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Βίντεο κάμερας</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Ήχος οθόνης/μικροφώνου</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Είσοδος ήχου:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Περιοχή λήψης:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Λοιπά:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Απόκρυψη παραθύρου στην εγγραφή</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Άνοιγμα φακέλου στο τέλος</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Αναπαραγωγή αρχείου στο τέλος</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ρυθμίσεις βίντεο</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Ποιότητα συμπίεσης:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>καρέ/s</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Συγχρονισμός:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Διάστημα διαπλοκής ήχου/βίντεο</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Λήψη δείκτη</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Λήψη διαφανών παραθύρων</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ρυθμίσεις ήχου</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Συχνότητα δειγμ.:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Bit/δείγμα:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Κανάλια:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Καθυστέρηση ήχου:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Ένταση εγγραφής:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Εγγραφή ήχου</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Είσοδος βίντεο:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Όριο διάρκειας:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Ρυθμός MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>bit/s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Δεν βρέθηκε συσκευή ήχου. Ελέγξτε τις ρυθμίσεις ήχου.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Δεν βρέθηκε συσκευή λήψης βίντεο. Ελέγξτε τις ρυθμίσεις της κάμερας.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Πολυμέσα (*.wmv *.avi);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Η διαδρομή είναι πολύ μεγάλη. Επιλέξτε μικρότερη.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 λεπτά</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 λεπτά</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 λεπτά</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 λεπτά</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 λεπτά</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 λεπτά</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 λεπτά</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 λεπτά</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 λεπτά</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστο</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Όλη η οθόνη</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Περιοχή οθόνης</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Εγγραφή ήχου/βίντεο - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Νέα εγγραφή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Σχολιασμός οθόνης</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Φάκελος αποθήκευσης</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Σχετικά με το Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Εγγραφή ήχου/βίντεο</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Κάντε κλικ στο εικονίδιο κάτω δεξιά ή πατήστε Ctrl+P για παύση της εγγραφής.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Η συσκευή ήχου δεν κατέγραψε δεδομένα. Καταργήστε την επιλογή &apos;Εγγραφή ήχου&apos; στις &apos;Ρυθμίσεις ήχου&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Αδύνατη η αποθήκευση της εγγραφής στο %1.</translation>
    </message>
</context>
</TS>
