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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>คำอธิบายภาพบนหน้าจอ</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>ภาพคำอธิบาย: (ดับเบิลคลิกภาพเพื่อแสดงหรือซ่อนบนหน้าจอ)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>เพิ่มภาพ</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>ลบภาพ</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>เลือกสีโปร่งใส</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>โหมดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>เพิ่มภาพคำอธิบาย</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>ไฟล์ภาพ (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;ไฟล์ทั้งหมด (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>การบันทึกใหม่</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>ชนิดการบันทึก:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>วิดีโอหน้าจอ</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>วิดีโอจากกล้อง</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>เสียงหน้าจอ/ไมโครโฟน</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>อินพุตเสียง:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>ขนาดที่บันทึก:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>อื่นๆ:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>ซ่อนหน้าต่างขณะบันทึก</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>เปิดโฟลเดอร์เมื่อเสร็จ</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>เล่นไฟล์สื่อเมื่อเสร็จ</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>การตั้งค่าวิดีโอ</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>คุณภาพการบีบอัด:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>อัตราเฟรม:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>เฟรม/วินาที</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>การซิงโครไนซ์:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>ช่วงการสลับเสียง/วิดีโอ</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>บันทึกตัวชี้เมาส์</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>บันทึกหน้าต่างโปร่งใส</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>การตั้งค่าเสียง</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>ความถี่สุ่มตัวอย่าง:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>บิต/ตัวอย่าง:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>บิต</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>ช่องสัญญาณ:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>หน่วงเสียง:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>ระดับเสียงที่บันทึก:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>อินพุตวิดีโอ:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>จำกัดความยาว:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>อัตราบิต MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>บิต/วินาที</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>ไม่พบอุปกรณ์เสียง โปรดตรวจสอบการตั้งค่าเสียง</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>ไม่พบอุปกรณ์จับภาพวิดีโอ โปรดตรวจสอบการตั้งค่ากล้องวิดีโอ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>สื่อ (*.wmv *.avi);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>เส้นทางบันทึกยาวเกินไป โปรดเลือกเส้นทางที่สั้นกว่า</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 นาที</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 นาที</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 นาที</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 นาที</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 นาที</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 นาที</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>ไม่จำกัด</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>ทั้งหน้าจอ</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>บางส่วนของหน้าจอ</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>เครื่องบันทึกเสียง/วิดีโอ - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>การบันทึกใหม่</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>คำอธิบายภาพบนหน้าจอ</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>โฟลเดอร์ที่บันทึก</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>เกี่ยวกับ Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>เครื่องบันทึกเสียง/วิดีโอ</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>คลิกไอคอนที่มุมขวาล่างหรือกด Ctrl+P เพื่อหยุดการบันทึกชั่วคราว</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>อุปกรณ์เสียงบันทึกข้อมูลไม่ได้ โปรดยกเลิกการเลือก &apos;บันทึกเสียง&apos; ใน &apos;การตั้งค่าเสียง&apos;</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>บันทึกการบันทึกลงใน %1 ไม่ได้</translation>
    </message>
</context>
</TS>
