<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>กำลังปล่อย</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>เพียร์ต้องการไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>คุณต้องการไฟล์ของเพียร์</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>การจับมือโปรโตคอล</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>การเชื่อมต่อขาออก</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>เพียร์อยู่ในโหมดอัปโหลด</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>รอคิว</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [เข้ารหัส]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>แทร็กเกอร์</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>เครือข่าย DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>แลกเปลี่ยนเพียร์</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>เครือข่ายท้องถิ่น</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>แคช</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>ไคลเอนต์ BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>เว็บซีด</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>ไม่จำกัด</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>ทั้งหมด %1 ไฟล์ - %2 หน้า</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>แนะนำซูเปอร์ซีดเฉพาะผู้ปล่อยคนแรกเท่านั้น ต้องการทำต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>กำลังดึงข้อมูล</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>กำลังปล่อย</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>True</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>False</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>ต้องการบล็อกเพียร์นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>สูงขึ้น</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>สูงสุด</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>ข้าม</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>ไม่พบไฟล์ทอร์เรนต์ของงานนี้: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>อ่านไฟล์ทอร์เรนต์ของงานนี้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>ไฟล์ทอร์เรนต์ของงานนี้เสียหาย (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>ไฟล์ทอร์เรนต์ของงานนี้ไม่มีไฟล์: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>ไฟล์หนึ่งของทอร์เรนต์นี้จะถูกบันทึกนอกโฟลเดอร์: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>ลิงก์แม่เหล็กไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>ลิงก์แม่เหล็กนี้ระบุไฟล์ด้วยแฮช SHA-1 (urn:sha1) ไม่ใช่ทอร์เรนต์ จึงดาวน์โหลดด้วย BitTorrent ไม่ได้</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>ลิงก์แม่เหล็กไม่มีแฮช BitTorrent (xt=urn:btih:...)</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>แฮชไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>นี่คือไฟล์ที่เรียกใช้ได้
โปรดสแกนไวรัสก่อนเปิด</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>สแกนไวรัส</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>แคชดิสก์</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>การตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>การตั้งค่าพื้นฐาน</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>เริ่ม Dorvu อัตโนมัติเมื่อเปิดระบบ</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>ย่อไปที่ถาดระบบเมื่อกดปิด</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>แจ้งเมื่องานเสร็จ</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>ตรวจหาการอัปเดตทุกครั้งที่เริ่ม Dorvu</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>ขีดจำกัดการแสดงแผงความเร็ว:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>แสดงหน้าต่างลอย</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>การตั้งค่าดาวน์โหลด</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>บันทึกไปที่:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>เฝ้าดู URL ในคลิปบอร์ด</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>ชนิดไฟล์ที่เฝ้าดู:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>จำนวนส่วนสูงสุดต่องาน HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>จำนวนครั้งลองใหม่สูงสุด:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>ช่วงพอร์ตและการส่งต่อพอร์ต</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>พอร์ตรับฟัง -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>จาก:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>พอร์ตสุ่ม</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>เปิดใช้การแมปพอร์ต UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>เปิดใช้การแมปพอร์ต NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>การเชื่อมต่อและแบนด์วิดท์</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>การเชื่อมต่อสูงสุด:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>ขีดจำกัดการเชื่อมต่อ TCP แบบครึ่งเปิด</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>จำกัดแบนด์วิดท์</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>อัปโหลด:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>ดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>การแชร์และการปล่อย</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>อัตราส่วนแชร์ (อัปโหลด/ดาวน์โหลด):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>เวลาปล่อยสูงสุด:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>วิธีค้นหาแหล่งข้อมูล</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>เครือข่าย DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (ค้นหาในเครือข่ายท้องถิ่น)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>เครือข่าย Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>รายการพร็อกซีสาธารณะ</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>โฮสต์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>โหลดพร็อกซีของระบบ</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>พร็อกซี - ค้นหา</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>โหลดจากรายการพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>พร็อกซี - ดาวน์โหลด HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>พร็อกซี - ดาวน์โหลด P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>การตั้งค่าความปลอดภัย</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>เข้ารหัสข้อมูลขาเข้าและขาออก</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>บล็อกช่วงที่อยู่ IP ต่อไปนี้</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบออก</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>การล็อกเนื้อหา</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>การล็อกเนื้อหาช่วยกรองคำค้นหาที่ระบุ และล็อกเนื้อหาบางอย่างเพื่อการควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>ป้อนรหัสผ่านเพื่อปลดล็อก</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>ป้อนรหัสผ่านสองครั้งเพื่อล็อก</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>คำสำคัญ:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>เวลาที่ปลดล็อก:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>การตั้งค่าสแกนไวรัส</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>สแกนไฟล์ที่ดาวน์โหลดด้วยโปรแกรมป้องกันไวรัสนี้</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>พาธโปรแกรม:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>อาร์กิวเมนต์โปรแกรม:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>การตั้งค่าแคชดิสก์</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Dorvu จัดการอัตโนมัติ</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>ขนาดแคช:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>หมดเวลาแคช:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>รีเซ็ตทั้งหมด</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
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
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>ต้องการรีเซ็ตการตั้งค่าทั้งหมดหรือไม่? กดตกลงเพื่อยืนยัน</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>โปรดป้อนที่อยู่ IPv4 สองรายการ โดยรายการแรกไม่มากกว่ารายการที่สอง</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>บันทึกการตั้งค่าใน %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>เนื้อหาถูกล็อก แก้ไขล่าสุด:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>เนื้อหาไม่ได้ล็อก แก้ไขล่าสุด:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>โปรดป้อนรหัสผ่านสองครั้ง</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>รหัสผ่านทั้งสองไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>โปรดป้อนรหัสผ่านอย่างน้อย 6 ตัวอักษรหรือตัวเลข</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>เขียนรายการเริ่มระบบ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>ลบรายการเริ่มระบบ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>เลือกที่บันทึก</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>ป้องกันรหัสผ่านพร็อกซี &quot;%1&quot; ไม่ได้ จึงไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>เลือกโปรแกรมป้องกันไวรัส</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>ไฟล์:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>ขนาดรวม:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>พาธทอร์เรนต์:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>แทร็กเกอร์:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>ใช้แทร็กเกอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>ผู้เผยแพร่:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL ผู้เผยแพร่:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>หมายเหตุ:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>เพิ่มโหนด DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>เพิ่มเว็บซีด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>ดาวน์โหลดเพิ่มเติมที่ %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>โฟลเดอร์:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>ทอร์เรนต์ (*.torrent);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>เพิ่มไฟล์ลงในทอร์เรนต์</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>เพิ่มโฟลเดอร์ลงในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>การตั้งค่าพื้นฐาน</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>เพิ่มไฟล์ลงในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>จำนวนชิ้น:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>ขนาดชิ้น:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>ทอร์เรนต์ส่วนตัว</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>เปิดใช้ซูเปอร์ซีด</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; ย้อนกลับ</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>ถัดไป &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>เซสชัน BitTorrent ไม่ได้ทำงาน</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>โฟลเดอร์บันทึกของงานนี้ไม่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>แหล่ง BitTorrent ที่ไม่รู้จัก %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>สร้างโฟลเดอร์บันทึกไม่ได้: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>เพิ่มทอร์เรนต์ไม่ได้: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>ตั้งค่าทอร์เรนต์ไม่ได้: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>ทอร์เรนต์ไม่มีข้อมูลเมตา</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>ดาวน์โหลดเพิ่มเติมที่ %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>ไม่ใช่ที่อยู่ FTP ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>ไม่สามารถเตรียมการถ่ายโอนได้</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>เซิร์ฟเวอร์ตอบกลับ: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>ไม่ใช่ที่อยู่ HTTP ที่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>เซิร์ฟเวอร์ตอบกลับด้วยสถานะ %1</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>ไม่สามารถเขียนไปยัง %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>เซิร์ฟเวอร์สิ้นสุดการถ่ายโอนก่อนกำหนด</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>ไฟล์ไม่ได้เปิดอยู่</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>งานใหม่</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>ไฟล์ในทอร์เรนต์</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>ชื่อทอร์เรนต์:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>ผู้เผยแพร่:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>โปรแกรมที่สร้าง:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>เวลาที่สร้าง:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>ชื่อไฟล์เดิม</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>ชื่อไฟล์ที่บันทึก</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ขนาดไฟล์</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>จำนวนชิ้น:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>ขนาดชิ้น:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>แฮช:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>ลิงก์แม่เหล็ก</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>ข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>แทร็กเกอร์</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>เข้าสู่ระบบแทร็กเกอร์</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>โหนด DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>เว็บซีด</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>เริ่มดาวน์โหลด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>ผู้อ้างอิง:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>เปลี่ยนชื่อ:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>คำอธิบาย:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL มิเรอร์</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>โฮสต์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>เลือกที่บันทึก</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>งาน BT ใหม่</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 ขนาดไฟล์ - ว่าง %3</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>ไฟล์ใหญ่เกินไป โปรดตรวจว่าเป็นทอร์เรนต์ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>ไฟล์ว่างเปล่า โปรดตรวจว่าเป็นทอร์เรนต์ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>ไม่ใช่ไฟล์ทอร์เรนต์ที่ถูกต้อง โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>เกิดข้อผิดพลาดในการโหลดทอร์เรนต์: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>คุณสมบัติงาน BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>งาน HTTP/FTP ใหม่</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>ไม่มีพาธที่เลือก โปรดเลือกพาธอื่น</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>ดาวน์โหลดทอร์เรนต์ไม่สำเร็จ โปรดลองอันอื่น</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL ไม่ถูกต้อง โปรดตรวจสอบที่อยู่ที่ป้อน</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>มีไฟล์ชื่อเดียวกันอยู่แล้ว โปรดเลือกพาธหรือชื่ออื่น</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>URL มิเรอร์บางรายการไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>คุณสมบัติงาน HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>รายการพร็อกซีสาธารณะ</translation>
    </message>
</context>
<context>
    <name>EkOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>ลิงก์แม่เหล็กหรือแฮชไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>ลิงก์แม่เหล็กไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>แฮชไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>สร้างโฟลเดอร์บันทึกไม่ได้</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>ดาวน์โหลดทอร์เรนต์จาก URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>ป้อน URL ของไฟล์ทอร์เรนต์:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>ดาวน์โหลดไฟล์จากข้อมูลเมตา</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>ป้อนลิงก์แม่เหล็กหรือแฮช:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>ดาวน์โหลดทอร์เรนต์ไม่สำเร็จ คำขอล้มเหลว</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>เลือกที่บันทึก</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>ไม่มีงานที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>ดาวน์โหลดทั้งหมด - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>ความเร็วดาวน์โหลด: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>ความเร็วอัปโหลด: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>งานที่ยังไม่เสร็จ: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>เวลาที่เหลือ: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>ไม่มีการอัปเดต</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>มีการอัปเดต</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>ยกเลิกการอัปเดตแล้ว</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>อัปเดตไม่สำเร็จ - เชื่อมต่อเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>คำขอล้มเหลว</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ปิดเครื่องเมื่อดาวน์โหลดเสร็จ</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>นาที</translation>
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
        <source>Turn off computer</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>เริ่มดาวน์โหลดทั้งหมด</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>หยุดดาวน์โหลดทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>หยุดดาวน์โหลดทั้งหมด</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>งานจะเริ่มเมื่อถึงเวลา
เวลาปัจจุบัน: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
นี่คือโปรแกรมหรือตัวเรียกใช้ การเปิดจะเป็นการเรียกใช้ โปรดสแกนไวรัสก่อน เปิดเลยหรือไม่?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>งานนี้เสียหาย ส่งออกทอร์เรนต์ไม่ได้</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>บันทึกทอร์เรนต์ไปที่ %1 ไม่ได้: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>คัดลอกไฟล์ทอร์เรนต์ไปยังโฟลเดอร์ข้อมูลของโปรแกรมไม่ได้</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>บันทึกงานไม่ได้</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>นี่ไม่ใช่ไฟล์ทอร์เรนต์ที่ถูกต้อง โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>พาธบันทึกของงานนี้อยู่นอกโฟลเดอร์ที่เลือก</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>ทอร์เรนต์ใหม่</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>ผลการสร้างทอร์เรนต์</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>พาธทอร์เรนต์:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>แฮช:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>ลิงก์แม่เหล็ก:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>เริ่มปล่อยอัตโนมัติ</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>กำลังสร้างทอร์เรนต์อยู่ โปรดเริ่มอันถัดไปเมื่อเสร็จ</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>ไม่มีไฟล์หรือโฟลเดอร์ที่จะสร้างทอร์เรนต์: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>ไม่ได้ระบุพาธของไฟล์ทอร์เรนต์</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>ขนาดชิ้น %1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>ไม่มีไฟล์ที่จะใส่ลงในทอร์เรนต์ใน %1</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>ไฟล์ใน %1 ว่างเปล่าทั้งหมด</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>อ่านไฟล์ของ %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>เขียนไฟล์ทอร์เรนต์ %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>สร้างทอร์เรนต์ไม่ได้: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>สร้างทอร์เรนต์ไม่ได้</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>อ่านไฟล์ทอร์เรนต์ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>อ่านไฟล์ทอร์เรนต์ %1 ไม่ได้: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>ไฟล์ P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>วิดีโอบนเว็บ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>ค้นหาเพิ่มเติม</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>หน้าก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>หน้าถัดไป</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>บนสุด</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>เพลง</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>แชร์ไฟล์</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>บันทึกวิดีโอ</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>แปลงวิดีโอ</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>แชร์วิดีโอ</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>แปลงเสียง</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>ฟอรัม</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>ติดต่อ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>ซีด</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>บันทึกเป็น MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>บันทึกเป็น MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>โปรดป้อน URL วิดีโอบนเว็บ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>เล่นวิดีโอ</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>ดาวน์โหลดวิดีโอ</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>เล่นเพลง</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>ดาวน์โหลดเพลง</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>โปรดป้อน URL วิดีโอบนเว็บ (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>ป้อน URL วิดีโอบนเว็บที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>โปรดยืนยันว่าคุณอายุเกิน 18 ปี</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>การค้นหาถูกล็อก</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>ดูเพิ่มเติม</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>ต้องเข้าสู่ระบบ คลิก &apos;ดูเพิ่มเติม&apos; เพื่อดูรายละเอียด</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>ไม่มีผลลัพธ์ที่เหมาะสม? คลิกที่นี่เพื่อค้นหาเพิ่มเติม</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>เชื่อมต่อเซิร์ฟเวอร์ไม่สำเร็จ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>เกม</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>หนังสือ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ทีวี</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>เชื่อมต่อเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>เขียนความคิดเห็น</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>แสดงความคิดเห็นหลังดาวน์โหลดเสร็จ</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>คำขอล้มเหลว</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>ความคิดเห็นและคะแนนของผู้ใช้</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>ไม่มีความคิดเห็น</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>แสดงความคิดเห็นแล้ว</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>เนื้อหาที่เลือกถูกล็อกโดยการควบคุมของผู้ปกครอง</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>คำสำคัญของคุณถูกกรองโดยการควบคุมของผู้ปกครอง</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>โปรดอัปเกรดเป็นเวอร์ชันใหม่เพื่อผลลัพธ์ที่ดีกว่า</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>ไม่สามารถอ่านหน้าวิดีโอได้ทันเวลา โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>ชื่องาน</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>แหล่ง</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>คิว</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>เวลาที่ผ่านไป</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>เวลาที่สร้าง</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>ดาวน์โหลดแล้ว:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>ความพร้อมใช้:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>สำเนาที่กระจาย:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>เปิดใช้ซูเปอร์ซีด</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>จำกัดดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>ไม่จำกัด</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>จำกัดอัปโหลด:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>อัตราส่วนแชร์:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>พาธที่บันทึก:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>หน้า:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>ชื่อไฟล์ที่บันทึก</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูตัวอย่าง</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>เพียร์</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>ที่อยู่ IP ของเพียร์</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>สถานะเพียร์</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>ชนิดเพียร์</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>ไคลเอนต์ของเพียร์</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>แหล่งของเพียร์</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>ความคืบหน้าของเพียร์</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>ความเร็วดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>ความเร็วอัปโหลด</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>อัปโหลดแล้ว</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>จำกัดดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>จำกัดอัปโหลด</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>ความคิดเห็นผู้ใช้</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>สถิติ</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>งานปัจจุบัน</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>ความเร็วดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>การเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>เวลาที่ทำงาน:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>แทร็กเกอร์สำรอง:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>ขนาดรวม:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>ความเร็วอัปโหลด:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>อัปโหลดแล้ว:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>ซีด:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>เวลาปล่อย:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>ประกาศครั้งถัดไป:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>ขนาดดาวน์โหลด:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>เสียหาย:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>สูญเปล่า:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>เพียร์:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>ทอร์เรนต์ส่วนตัว:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>แทร็กเกอร์ปัจจุบัน:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>สถิติรวม</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>พอร์ตรับฟัง:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>ขนาดแคช:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>โหนด DHT ที่ทำงาน:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>การอ่านแคชที่พบ:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>จำนวนการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>การเขียนแคชที่พบ:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>ดูตัวอย่าง:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>แฮช SHA-1 ของไฟล์:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>ตำแหน่งโฮสต์ของ URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL ต้นทาง</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>งานทั้งหมด</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>การแชร์</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>ดาวน์โหลดยอดนิยม</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>รายการโปรด</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>คลังของฉัน</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบออก</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;งาน</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>ดาวน์โหลด BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;ตัวเลือก</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>โหมดจำกัดแบนด์วิดท์</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;วิธีใช้</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;ภาษา</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;เครื่องมือ</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>แถบเครื่องมือหลัก</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>แถบค้นหา</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>แผงแสดงความเร็ว</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>งาน</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>เกี่ยวกับ Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>ติดต่อ</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>เริ่มงาน</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>หยุดงาน</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>ลบเฉพาะงาน</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>ลบงาน</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>ดาวน์โหลด HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>สร้างทอร์เรนต์ใหม่</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>สร้างทอร์เรนต์</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>แปลงเสียง/วิดีโอ</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>บันทึกเสียง/วิดีโอ</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>เล่นวิดีโอ MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>เปิดไฟล์ทอร์เรนต์</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>เปิด URL ทอร์เรนต์</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>เปิดลิงก์แม่เหล็ก</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>โฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>เลื่อนขึ้นในคิว</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>เลื่อนลงในคิว</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>ค้นหาทรัพยากร BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>ค้นหาวิดีโอบนเว็บ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>ตรวจสอบความสมบูรณ์ของไฟล์</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>เพิ่มลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>ลดลำดับความสำคัญ</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>ค้นหาตำแหน่ง</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>บล็อกเพียร์</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>ตัวกรอง IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>ตรวจสอบไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>ประกาศแทร็กเกอร์ใหม่</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>ย้ายไปบนสุด</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>ย้ายไปล่างสุด</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>ลบงานและไฟล์</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>ดาวน์โหลดรูปภาพเว็บ</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>แสดงหน้าต่างลอย</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>เริ่มเมื่อเปิดระบบ</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>เฝ้าดูคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>บอกเพื่อน</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>ลิงก์มาหาเรา</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>คำถามที่พบบ่อย</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>แสดง Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>เริ่มงานทั้งหมด</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>หยุดงานทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>หยุดงานทั้งหมด</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>แบนด์วิดท์ต่ำ</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>แบนด์วิดท์ปานกลาง</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>แบนด์วิดท์สูง</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>โหมดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>ตั้งเวลางาน</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Show/Hide Dorvu</source>
        <translation>แสดง/ซ่อน Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>เอกสารล่าสุด</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>เอกสารของฉัน</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>โฟลเดอร์หลักของผู้ใช้</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>แจ้งเมื่องานเสร็จ</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>ส่งออกทอร์เรนต์</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>รายงานข้อบกพร่อง</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>หน้าค้นหา</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>เลิกบล็อก IP ทั้งหมด</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>ดูตัวอย่างไฟล์สื่อ</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>ค้นหาเพิ่มเติม...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>เพิ่มแทร็กเกอร์</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>รีเซ็ตทั้งหมด</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>ดาวน์โหลดวิดีโอ</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>แปลงเป็น MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>แปลงเป็น MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>แปลงเป็นวิดีโอ iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>ยกเลิกการแปลง</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>ลบงานที่ไม่มีอยู่</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>ค้นหาเพลง</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>เพิ่ม...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>เพิ่มหมวดหมู่</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>ทรัพยากร</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>ดาวน์โหลดรูปภาพเว็บ</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>ดาวน์โหลดวิดีโอ</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>งานใหม่</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>ลบงาน</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>โหมดเข้ารหัสสตรีม</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>ยกเลิกงานที่ตั้งเวลา</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>ตั้งเวลางานแล้ว</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ปิดเครื่องเมื่อดาวน์โหลดเสร็จ</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>เริ่มงานทั้งหมด</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>หยุดงานทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>หยุดงานทั้งหมด</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>ไม่พบ Pravel ในเครื่องนี้ ต้องการดาวน์โหลดและติดตั้งหรือไม่?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมด</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>ต้องการรีเซ็ตการตั้งค่าทั้งหมดของ Dorvu หรือไม่?
กด [ใช่] เพื่อทำต่อ หรือ [ไม่ใช่] เพื่อยกเลิก</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>แปลงเสียง/วิดีโอ (ด่วน)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>ขั้นสูง...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>งานนี้เสียหาย ส่งออกทอร์เรนต์ไม่ได้</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>ทอร์เรนต์ (*.torrent);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>เพิ่ม URL แทร็กเกอร์</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL แทร็กเกอร์</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>เปิดไฟล์ทอร์เรนต์</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>ซ่อน Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>แจ้งการอัปเดต</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>ไม่พบไฟล์ที่จะแปลง</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>เขียนลงโฟลเดอร์ไม่ได้</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>แปลงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>เริ่มตัวเข้ารหัสไม่ได้</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>ตัวเข้ารหัสถูกปิดก่อนเสร็จ</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>ตัวเข้ารหัสจบด้วยรหัส %1</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>ตัวเข้ารหัสไม่ได้เขียนอะไรเลย</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>ตั้งชื่อไฟล์ที่แปลงแล้วไม่ได้</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>ยกเลิกการแปลงแล้ว</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>เกม</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>เว็บ</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>หมวดหมู่ใหม่</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>บุ๊กมาร์กเว็บไซต์</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL เว็บไซต์</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL ไม่ถูกต้อง โปรดลองอันอื่น</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>ชื่อเว็บไซต์</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>เพิ่มไฟล์ลงในคลัง</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>ต้องการลบหมวดหมู่นี้หรือไม่?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>ไม่พบโฟลเดอร์ของงานนี้ โปรดเชื่อมต่อดิสก์แล้วเริ่มงานใหม่</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>ลบทั้งงานและไฟล์หรือไม่? กดตกลงเพื่อยืนยัน</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>มีงานที่ใช้พาธเดียวกันอยู่แล้ว เพิ่มงานนี้ไม่ได้</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>มีทอร์เรนต์เดียวกันอยู่แล้ว โปรดเลือกอันอื่น</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>ลิงก์ทอร์เรนต์ไม่ถูกต้อง โปรดลองอันอื่น</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>ลิงก์แม่เหล็กไม่ถูกต้อง โปรดลองอันอื่น</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>แฮชไม่ถูกต้อง โปรดลองอันอื่น</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>นี่ไม่ใช่ไฟล์ทอร์เรนต์ที่ถูกต้อง โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>กำลังปล่อย</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>กำลังแปลง</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>ไม่มีอยู่</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>ยังไม่ได้ตั้งโปรแกรมสแกนไวรัส</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>เริ่มโปรแกรมสแกนไวรัส %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>สาเหตุที่ล้มเหลว:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>ไฟล์เหล่านี้ยังคงถูกแบ่งปัน (ซีด) อยู่และไม่ได้ถูกแปลง:
%1

ไฟล์ของทอร์เรนต์จะแปลงได้เมื่อการซีดสิ้นสุดลง การซีดจะสิ้นสุดเมื่อถึงอัตราส่วนการแบ่งปันหรือเวลาการซีดที่ตั้งไว้ในการตั้งค่า</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dorvu is a multifunctional program to download and share files over HTTP, FTP and BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dorvu เป็นโปรแกรมอเนกประสงค์สำหรับดาวน์โหลดและแชร์ไฟล์ผ่าน HTTP, FTP และ BitTorrent&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>พิมพ์เอกสาร</translation>
    </message>
</context>
</TS>
