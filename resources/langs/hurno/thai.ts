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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>ตัวดาวน์โหลดภาพเว็บ - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>ที่อยู่หน้าเว็บ:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>ชนิดและขนาดต่ำสุดของภาพ:</translation>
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
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>ภาพ:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>ขนาดการแสดง:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>วิธีใช้ออนไลน์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>ลบภาพ</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>แสดงตัวอย่างภาพ</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>ดาวน์โหลดภาพเว็บเสร็จแล้ว</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>ตัวดาวน์โหลดภาพเว็บ</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>ที่อยู่หน้าเว็บไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>โหลดที่อยู่ไม่ได้</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>ภาพที่บันทึก:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>เลือกโฟลเดอร์สำหรับไฟล์ที่ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>การแจ้งเตือนการดาวน์โหลดของ Dorvu</translation>
    </message>
</context>
</TS>
