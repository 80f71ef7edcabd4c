<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Немає історії пошуку</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистити історію пошуку</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Анотація на екрані</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Зображення анотацій: (двічі клацніть зображення, щоб показати чи сховати його)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Вилучити зображення</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Вибрати колір прозорості</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматичний режим</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Додати зображення анотацій</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Файли зображень (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Новий запис</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Тип запису:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Відео з екрана</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Відео з камери</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Звук екрана/мікрофона</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Аудіовхід:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Область запису:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Зберегти до:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Тривалість:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Інше:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Ховати вікно під час запису</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Відкрити теку після завершення</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Відтворити файл після завершення</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Параметри відео</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Якість стиснення:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Частота кадрів:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>кадрів/с</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Синхронізація:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Інтервал чергування аудіо/відео</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Записувати курсор</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Записувати прозорі вікна</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Параметри звуку</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Частота дискретизації:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Біт/семпл:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>біт</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Канали:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Затримка звуку:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Гучність запису:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записувати звук</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Відеовхід:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Обмеження тривалості:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Бітрейт MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>біт/с</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Аудіопристрій не знайдено. Перевірте налаштування звуку.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Пристрій відеозахоплення не знайдено. Перевірте налаштування відеокамери.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Медіа (*.wmv *.avi);;Усі файли (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Усі файли (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Шлях збереження задовгий. Виберіть коротший.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 хвилин</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 хвилин</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 хвилин</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 хвилин</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 хвилин</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 хвилин</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 хвилин</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без обмежень</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Увесь екран</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Область екрана</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Аудіо/відеозапис - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Новий запис</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Анотація на екрані</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Тека збереження</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Про Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Аудіо/відеозапис</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Клацніть значок у лотку внизу праворуч або натисніть Ctrl+P, щоб призупинити запис.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Аудіопристрій не записав жодних даних. Зніміть позначку &apos;Записувати звук&apos; у &apos;Параметри звуку&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Не вдалося зберегти запис у %1.</translation>
    </message>
</context>
</TS>
