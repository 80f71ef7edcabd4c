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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>منزِّل صور الويب - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>عنوان صفحة الويب:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>أنواع الصور وأحجامها الدنيا:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>الصور:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>مقياس العرض:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>تعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>إزالة الكل</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>اكتمل تنزيل صور الويب</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>منزِّل صور الويب</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>عنوان صفحة ويب غير صحيح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>تعذر تحميل العنوان</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>الصور المحفوظة:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>اختر مجلد حفظ الملفات المنزلة</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>إشعار تنزيل Dorvu</translation>
    </message>
</context>
</TS>
