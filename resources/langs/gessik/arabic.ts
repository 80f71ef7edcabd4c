<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>لا توجد عمليات بحث</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>مسح سجل البحث</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>التعليق على الشاشة</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>صور التعليق: (انقر مرتين على الصورة لإظهارها أو إخفائها)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>إضافة صور</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>إزالة صور</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>اختيار لون الشفافية</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>وضع تلقائي</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>إضافة صور تعليق</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>ملفات الصور (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>مهمة تسجيل جديدة</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>نوع الالتقاط:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>فيديو سطح المكتب</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>فيديو الكاميرا</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>صوت سطح المكتب/الميكروفون</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>إدخال الصوت:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>حجم الالتقاط:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>أخرى:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>إخفاء النافذة أثناء التسجيل</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>فتح المجلد بعد الانتهاء</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>تشغيل الملف بعد الانتهاء</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>جودة الضغط:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>معدل الإطارات:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>إطار/ث</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>المزامنة:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>فاصل تداخل الصوت/الفيديو</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>التقاط المؤشر</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>التقاط النوافذ الشفافة</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>تردد العينة:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>بت/عينة:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>بت</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>القنوات:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>تأخير الصوت:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>مستوى صوت التسجيل:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>تسجيل الصوت</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>إدخال الفيديو:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>حد حجم الملف:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>معدل ترميز MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>بت/ث</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>لم يُكتشف جهاز صوت. تحقق من إعدادات الصوت.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>لم يُكتشف جهاز التقاط فيديو. تحقق من إعدادات الكاميرا.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>وسائط (*.wmv *.avi);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>مسار الحفظ طويل جدًا. اختر مسارًا أقصر.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 دقيقة</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 دقائق</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 دقيقة</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 دقيقة</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 دقيقة</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 دقيقة</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 دقيقة</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>سطح المكتب كاملًا</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>منطقة من سطح المكتب</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>مسجل الصوت/الفيديو - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>مهمة تسجيل جديدة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>التعليق على الشاشة</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>حول Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>مسجل الصوت/الفيديو</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>انقر أيقونة علبة النظام أو اضغط Ctrl+P لإيقاف التسجيل مؤقتًا.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>جهاز الصوت لا يلتقط أي بيانات. ألغِ تحديد &apos;تسجيل الصوت&apos; في &apos;إعدادات الصوت&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>تعذر حفظ التسجيل في %1.</translation>
    </message>
</context>
</TS>
