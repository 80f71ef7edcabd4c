<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>النظير مهتم بملفك</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>أنت مهتم بملف النظير</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>مصافحة البروتوكول</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>اتصال صادر</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>النظير في وضع الرفع</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>في الطابور</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [مشفر]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>متتبع</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>شبكة DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>تبادل النظراء</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>شبكة محلية</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>ذاكرة مؤقتة</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>عميل BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>مصدر ويب</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>المجموع %1 ملفات - %2 صفحات</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>البذر الفائق موصى به للباذر الأول فقط. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>جارٍ الجلب</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>True</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>False</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>هل تريد حظر هذا النظير؟</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>متجاهل</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>ملف التورنت لهذه المهمة مفقود: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>لا يمكن قراءة ملف التورنت لهذه المهمة: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>ملف التورنت لهذه المهمة تالف (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>ملف التورنت لهذه المهمة لا يحتوي ملفات: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>سيُحفظ ملف من هذا التورنت خارج مجلده: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>رابط مغناطيسي غير صالح</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>هذا الرابط المغناطيسي يحدد ملفًا ببصمة SHA-1 (urn:sha1) وليس تورنت: لا يمكن تنزيله عبر BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>لا يحتوي الرابط المغناطيسي على بصمة BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>بصمة غير صالحة</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>هذا ملف تنفيذي.
يرجى فحصه قبل فتحه.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>فحص الفيروسات</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>ذاكرة القرص المؤقتة</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>تشغيل Dorvu تلقائيًا عند بدء النظام</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>التنبيه عند اكتمال مهمة</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>التحقق من التحديثات عند كل تشغيل</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>حد عرض لوحة السرعة:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>ك.ب/ث</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>إظهار النافذة العائمة</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>إعدادات التنزيل</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>مراقبة عناوين الحافظة</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>أنواع الملفات المراقبة:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>أقصى عدد أجزاء لمهمة HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>أقصى عدد لإعادة المحاولة:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>نطاق منافذ الاستماع وإعادة التوجيه</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>منفذ الاستماع -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>منافذ عشوائية</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>تفعيل تعيين منافذ UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>تفعيل تعيين منافذ NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>الاتصالات وعرض النطاق</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>أقصى عدد اتصالات:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>حد اتصالات TCP نصف المفتوحة</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>حد عرض النطاق</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>الرفع:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>التنزيل:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>المشاركة والبذر</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>نسبة المشاركة (رفع/تنزيل):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>أقصى مدة للبذر:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>طرق اكتشاف المصادر</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>شبكات DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (اكتشاف محلي)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>شبكة Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الوكيل</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>قائمة الخوادم الوكيلة المفتوحة</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>تحميل وكيل النظام</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>الوكيل - البحث</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>بدون وكيل</translation>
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
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>التحميل من قائمة الوكلاء</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>الوكيل - تنزيلات HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>الوكيل - تنزيلات P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>إعدادات الأمان</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>تشفير البيانات الواردة والصادرة</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>حظر نطاقات عناوين IP التالية</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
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
        <source>Content Lock Settings</source>
        <translation>قفل المحتوى</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>يصفّي قفل المحتوى كلمات البحث المحددة ويقفل بعض المحتوى للرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>أدخل كلمة المرور لإلغاء القفل</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>أدخل كلمة المرور مرتين للقفل</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>الكلمات المفتاحية:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>وقت إلغاء القفل:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>إعدادات فحص الفيروسات</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>فحص الملفات المنزلة بهذا البرنامج</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>مسار البرنامج:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>وسائط البرنامج:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>إعدادات ذاكرة القرص المؤقتة</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>يديرها Dorvu تلقائيًا</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>إعدادات مخصصة</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>حجم الذاكرة المؤقتة:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.ب</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>مهلة الذاكرة المؤقتة:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>إعادة تعيين الكل</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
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
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>هل تريد إعادة تعيين كل الإعدادات؟ اضغط موافق للتأكيد.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>أدخل عنواني IPv4، الأول لا يتجاوز الثاني.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>تعذر حفظ الإعدادات في %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>المحتوى مقفل. آخر تعديل:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>المحتوى غير مقفل. آخر تعديل:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>أدخل كلمة المرور مرتين.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>أدخل كلمة مرور من 6 أحرف أو أرقام على الأقل.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>كلمات المرور غير متطابقة.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>تعذرت كتابة مدخل بدء التشغيل %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>تعذرت إزالة مدخل بدء التشغيل %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>اختيار مسار الحفظ</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>تعذرت حماية كلمة مرور الوكيل &quot;%1&quot; ولم تُحفظ.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>اختيار برنامج مكافحة الفيروسات</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>إضافة ملف:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>الحجم الكلي:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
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
        <translation>مسار التورنت:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>المتتبعات:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>استخدام المتتبعات الافتراضية</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>الناشر:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>عنوان الناشر:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>تعليق:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>إضافة عقد DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>إضافة مصادر ويب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>لمزيد من التنزيلات زر %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>إضافة مجلد:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>تورنت (*.torrent);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>إضافة ملف إلى التورنت</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>إضافة مجلد ملفات إلى التورنت</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>إضافة ملف إلى التورنت</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>عدد الأجزاء:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>طول الجزء:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>تورنت خاص</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>تفعيل البذر الفائق</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; السابق</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>جلسة BitTorrent لا تعمل.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>مجلد حفظ هذه المهمة غير صالح: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>مصدر BitTorrent غير معروف %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>لا يمكن إنشاء مجلد الحفظ: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>لا يمكن إضافة التورنت: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>لا يمكن إعداد التورنت: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>التورنت بلا بيانات وصفية.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>تنزيلات أخرى على %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>ليس عنوان FTP صالحًا.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>تعذّر إعداد النقل.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>ردّ الخادم: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>ليس عنوان HTTP صالحًا: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>ردّ الخادم بالحالة %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>تتعذّر الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>أنهى الخادم النقل قبل اكتماله.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>الملف غير مفتوح</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>الملفات في التورنت</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>اسم التورنت:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>الناشر:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>برنامج الإنشاء:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>وقت الإنشاء:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>اسم الملف الأصلي</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>اسم الملف المحفوظ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>معلومات أساسية</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>عدد الأجزاء:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>طول الجزء:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>البصمة:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>رابط مغناطيسي</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>المتتبعات</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>دخول المتتبع</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>عقد DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>مصادر ويب</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>بدء التنزيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>المُحيل:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>إعادة تسمية:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>المصادقة</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>عناوين المرايا</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الوكيل</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>بدون وكيل</translation>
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
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>اختيار مسار الحفظ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>مهمة BT جديدة</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 حجم الملفات - %3 مساحة حرة</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>الملف كبير جدًا. تحقق أنه تورنت صالح.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>الملف فارغ. تحقق أنه تورنت صالح.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>ليس ملف تورنت صالحًا. اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>خطأ في تحميل التورنت: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>خصائص مهمة BT</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>مهمة HTTP/FTP جديدة</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>المسار المختار غير موجود. اختر مسارًا آخر.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>فشل تنزيل التورنت. جرّب غيره.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>عنوان URL غير صحيح. تحقق من العنوان المدخل.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>يوجد ملف بالاسم نفسه. اختر مسارًا أو اسمًا آخر.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>عنوان مرآة واحد أو أكثر غير صالح.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>خصائص مهمة HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>قائمة الخوادم الوكيلة المفتوحة</translation>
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
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>رابط مغناطيسي أو بصمة غير صالحة</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>رابط مغناطيسي غير صالح</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>بصمة غير صالحة</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>لا يمكن إنشاء مجلد الحفظ.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>تنزيل تورنت من عنوان URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>أدخل عنوان URL لملف تورنت:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>تنزيل الملفات من البيانات الوصفية</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>أدخل رابطًا مغناطيسيًا أو بصمة:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>عنوان URL غير صالح</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>تعذر فتح الملف</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>فشل تنزيل التورنت. فشل الطلب.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>اختيار مسار الحفظ</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>لا توجد مهمة قيد التشغيل</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>إجمالي التنزيلات - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>سرعة التنزيل: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>سرعة الرفع: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>مهام التنزيل غير المكتملة: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>الوقت المتبقي: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>لا يوجد تحديث</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>يتوفر تحديث.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>أُلغي التحديث</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>فشل التحديث - تعذر الاتصال بالخادم.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>تعذر فتح الملف</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>فشل الطلب</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>جدولة مهمة</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>إيقاف تشغيل الحاسوب بعد انتهاء التنزيل</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>جدولة مهمة موقوتة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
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
        <source>Turn off computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>بدء كل التنزيلات</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>إيقاف كل التنزيلات مؤقتًا</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>إيقاف كل التنزيلات</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>ستبدأ المهمة بعد انتهاء الوقت.
الوقت الحالي: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
هذا برنامج أو مشغّل: فتحه يشغّله. يرجى فحصه قبل فتحه. هل تريد فتحه الآن؟</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>هذه المهمة تالفة. لا يمكن تصدير التورنت.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>تعذر حفظ التورنت في %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>لا يمكن نسخ ملف التورنت إلى مجلد بيانات البرنامج.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>لا يمكن تخزين المهمة.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>هذا ليس ملف تورنت صالحًا. اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>مسار حفظ هذه المهمة خارج المجلد المختار.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>تورنت جديد</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>نتائج إنشاء التورنت</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>مسار التورنت:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>البصمة:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>الرابط المغناطيسي:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>بدء البذر تلقائيًا</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>يجري إنشاء تورنت بالفعل. ابدأ التالي بعد انتهائه.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>الملف أو المجلد المصدر غير موجود: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>لم يُحدد مسار لملف التورنت.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>طول الجزء %1 غير صالح.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>لا توجد ملفات لوضعها في التورنت في %1.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>كل الملفات في %1 فارغة.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>تعذرت قراءة ملفات %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>تعذرت كتابة ملف التورنت %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>لا يمكن إنشاء التورنت: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>لا يمكن إنشاء التورنت.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>تعذرت قراءة ملف التورنت %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>لا يمكن قراءة ملف التورنت %1: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>ملفات P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>فيديوهات الويب</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>المزيد من البحث</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>مشاركة ملف</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>تحويل فيديو</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>مشاركة فيديو</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>تسجيل الصوت</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>تحويل صوت</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>منتدى</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>اتصل بنا</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>البذور</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>حفظ بصيغة MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>حفظ بصيغة MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>أدخل عنوان فيديو الويب</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>تنزيل الفيديو</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>تشغيل الموسيقى</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>تنزيل الموسيقى</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>أدخل عنوان فيديو الويب (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>أدخل عنوان فيديو ويب صالحًا</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>يرجى تأكيد أن عمرك فوق 18 عامًا</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>البحث مقفل</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>يتطلب تسجيل الدخول. انقر &apos;عرض المزيد&apos; للتفاصيل.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>لا توجد نتائج مناسبة؟ انقر هنا لمزيد من البحث.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>تعذر الاتصال بالخادم. حاول لاحقًا.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ألعاب</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برامج</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>كتب</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفاز</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>تعذر الاتصال بالخادم</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>أضف تعليقك</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>علّق بعد اكتمال التنزيل</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>تعليقات المستخدمين وتقييماتهم</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>لا تعليقات</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>علّقت بالفعل</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>أفلام</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>المحتوى المحدد مقفل بالرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>كلماتك المفتاحية مصفّاة بالرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>يرجى الترقية إلى إصدار أحدث لنتائج أفضل.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>تعذرت قراءة صفحة الفيديو في الوقت المحدد. يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>اسم المهمة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>نسبة الإنجاز</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>الطابور</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>الوقت المنقضي</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>وقت الإنشاء</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>المنزَّل:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>التوفر:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>النسخ الموزعة:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>تفعيل البذر الفائق</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>حد التنزيل:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>حد الرفع:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>نسبة المشاركة:</translation>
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
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>الصفحة:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>اسم الملف المحفوظ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>النظراء</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>عنوان IP للنظير</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>حالة النظير</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>نوع النظير</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>عميل النظير</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>مصدر النظير</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>تقدم النظير</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>سرعة التنزيل</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>سرعة الرفع</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المنزَّل</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>المرفوع</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>حد التنزيل</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>حد الرفع</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>تعليقات المستخدمين</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>إحصاءات</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>المهمة الحالية</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>سرعة التنزيل:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>الاتصالات:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>مدة النشاط:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>متتبعات احتياطية:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>الحجم الكلي:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>سرعة الرفع:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>المرفوع:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>البذور:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>مدة البذر:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>الإعلان التالي:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>حجم التنزيل:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>تالف:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>مهدر:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>النظراء:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>تورنت خاص:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>المتتبع الحالي:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>إحصاءات عامة</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>منفذ الاستماع:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>حجم الذاكرة المؤقتة:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>عقد DHT النشطة:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>إصابات ذاكرة القراءة:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>عدد الاتصالات:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>إصابات ذاكرة الكتابة:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>معاينة:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>بصمة SHA-1 للملف:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>موقع مضيف URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>عناوين المصدر</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>كل المهام</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>المشاركة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>تنزيلات شائعة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>مكتبتي</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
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
        <source>&amp;Tasks</source>
        <translation>&amp;المهام</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>تنزيل BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>وضع حد عرض النطاق</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;اللغات</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;أدوات مساعدة</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>شريط البحث</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>لوحة عرض السرعة</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>أدوات مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>حول Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>اتصل بنا</translation>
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
        <translation>بدء</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>بدء المهمة</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>إيقاف المهمة</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>حذف المهمة فقط</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>حذف المهمة</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>تنزيل HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>إنشاء تورنت جديد</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>إنشاء تورنت</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>تحويل الصوت/الفيديو</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>التقاط الصوت/الفيديو</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>تشغيل فيديو MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>فتح ملف تورنت</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>فتح عنوان تورنت</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>فتح رابط مغناطيسي</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>مجلد التنزيلات</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>تقديم في الطابور</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>تأخير في الطابور</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>البحث عن موارد BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>البحث عن فيديوهات الويب</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>التحقق من سلامة الملف</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>رفع الأولوية</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>خفض الأولوية</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>البحث عن الموقع</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>حظر النظير</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>مرشح IP</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>إعادة فحص الملفات</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>إعادة الإعلان للمتتبع</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>نقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>نقل إلى الأسفل</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>حذف المهمة والملفات</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>تنزيل صور الويب</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>إظهار النافذة العائمة</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>التشغيل مع بدء النظام</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>مراقبة الحافظة</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>أخبر صديقًا</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>اربط بنا</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>إظهار Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>بدء كل المهام</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>إيقاف كل المهام مؤقتًا</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>إيقاف كل المهام</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>عرض نطاق منخفض</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>عرض نطاق متوسط</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>عرض نطاق عالٍ</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>وضع تلقائي</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>جدولة مهمة</translation>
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
        <translation>إظهار/إخفاء Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>المستندات الأخيرة</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>مجلد المستخدم</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>التنبيه عند اكتمال المهمة</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>تصدير التورنت</translation>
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
        <translation>الإبلاغ عن أخطاء</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>صفحة البحث</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>إلغاء حظر كل العناوين</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>معاينة ملف الوسائط</translation>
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
        <translation>المزيد من البحث...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>إضافة متتبع</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>إعادة تعيين الكل</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>تنزيل فيديو</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>تحويل إلى MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>تحويل إلى MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>تحويل إلى فيديو iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>إلغاء التحويل</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>إزالة المهام غير الموجودة</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>البحث عن موسيقى</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>إضافة...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>إضافة فئة</translation>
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
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>الموارد</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>تنزيل صور الويب</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>تنزيل الفيديو</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>حذف المهمة</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>وضع تشفير التدفق</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>إلغاء المهمة المجدولة</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>المهمة مجدولة</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>إيقاف تشغيل الحاسوب بعد انتهاء التنزيل</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>بدء كل المهام</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>إيقاف كل المهام مؤقتًا</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>إيقاف كل المهام</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>لم يُعثر على Pravel في جهازك. هل تريد تنزيله وتثبيته؟</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>إعادة تعيين كل الإعدادات</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>هل تريد إعادة تعيين كل إعدادات Dorvu؟
اضغط [نعم] للمتابعة أو [لا] للإلغاء.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>تحويل الصوت/الفيديو (سريع)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>متقدم...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>هذه المهمة تالفة. لا يمكن تصدير التورنت.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>تورنت (*.torrent);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>إضافة عنوان متتبع</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>عنوان المتتبع</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>فتح ملف تورنت</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>إخفاء Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>إشعار التحديث</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>الملف المراد تحويله مفقود.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>فشل التحويل</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>تعذر تشغيل المرمّز.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>توقف المرمّز قبل أن ينتهي.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>انتهى المرمّز بالرمز %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>لم يكتب المرمّز شيئًا.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>تعذرت تسمية الملف المحوَّل.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>أُلغي التحويل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برامج</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>مستندات</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ألعاب</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ويب</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>فئة جديدة</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>إضافة موقع إلى المفضلة</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>عنوان الموقع</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>عنوان URL غير صحيح. جرّب غيره.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>إضافة ملفات إلى المكتبة</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>هل تريد حذف هذه الفئة؟</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>تعذر العثور على مجلد هذه المهمة. صِل القرص الذي يحويه ثم ابدأ المهمة مجددًا.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>هل تريد حذف المهمة والملفات؟ اضغط موافق للتأكيد.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>توجد مهمة بالمسار نفسه. لا يمكن إضافة هذه المهمة.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>التورنت نفسه موجود بالفعل. اختر غيره.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>رابط تورنت غير صالح. جرّب غيره.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>رابط مغناطيسي غير صالح. جرّب غيره.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>بصمة غير صالحة. جرّب غيرها.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>هذا ليس ملف تورنت صالحًا. اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>جارٍ التحويل</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>لم يُحدد برنامج لفحص الفيروسات.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>تعذر تشغيل برنامج فحص الفيروسات %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>سبب الفشل:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>لا تزال هذه الملفات قيد المشاركة (البذر) ولم يتم تحويلها:
%1

يمكن تحويل ملف التورنت بعد انتهاء المشاركة؛ تنتهي المشاركة عند نسبة المشاركة أو مدة المشاركة المحددة في الإعدادات.</translation>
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
        <translation>&lt;p&gt;Dorvu برنامج متعدد الوظائف لتنزيل الملفات ومشاركتها عبر HTTP وFTP وBitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>طباعة المستند</translation>
    </message>
</context>
</TS>
