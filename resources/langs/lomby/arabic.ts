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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>تعطل برنامج Dorvu. نعتذر عن أي إزعاج.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>جارٍ إرسال تقرير الخطأ...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>أُرسل تقرير الخطأ.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>تقرير الأعطال</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>إرسال تقرير الخطأ</translation>
    </message>
</context>
</TS>
