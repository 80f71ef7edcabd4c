<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>ไม่มีประวัติการค้นหา</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>ล้างประวัติการค้นหา</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu หยุดทำงานกะทันหัน ขออภัยในความไม่สะดวก</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>กำลังส่งรายงานข้อผิดพลาด...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>ส่งรายงานข้อผิดพลาดแล้ว</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>รายงานข้อขัดข้อง</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>ส่งรายงานข้อผิดพลาด</translation>
    </message>
</context>
</TS>
