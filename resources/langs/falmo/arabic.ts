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
    <name>Falmo::EkPlayerPage</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>End of the play list</source>
        <translation>نهاية قائمة التشغيل</translation>
    </message>
    <message>
        <source>Nothing to play</source>
        <translation>لا شيء للتشغيل</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>تعذر تشغيل %1</translation>
    </message>
</context>
<context>
    <name>Falmo::EkWebFrameTalker</name>
    <message>
        <source>This system&apos;s web engine cannot play video.</source>
        <translation>محرك الويب في هذا النظام لا يستطيع تشغيل الفيديو.</translation>
    </message>
</context>
<context>
    <name>Falmo::MainWindow</name>
    <message>
        <source>MP4/FLV Media Player - Dorvu</source>
        <translation>مشغل MP4/FLV - Dorvu</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Play List</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>تعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>Show/Hide Play List</source>
        <translation>إظهار/إخفاء قائمة التشغيل</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة تحميل</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Remove Non-existent Entries</source>
        <translation>إزالة العناصر غير الموجودة</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>فتح عنوان URL</translation>
    </message>
    <message>
        <source>MP4/FLV Media Player</source>
        <translation>مشغل MP4/FLV</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>اختيار ملفات وسائط</translation>
    </message>
    <message>
        <source>Streaming Media Files (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;All Files (*)</source>
        <translation>ملفات الوسائط (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;كل الملفات (*)</translation>
    </message>
</context>
</TS>
