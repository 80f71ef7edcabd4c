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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Завантажувач зображень з вебу - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Адреса сторінки:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Типи та мінімальні розміри зображень:</translation>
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
        <translation>Зберегти до:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Зображення:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Масштаб перегляду:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Довідка в мережі</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Вилучити зображення</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Переглянути зображення</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Вилучити все</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Завантаження зображень з вебу завершено</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Завантажувач зображень з вебу</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Неправильна адреса сторінки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Не вдалося завантажити адресу</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Збережені зображення:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Виберіть теку для завантажених файлів</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Сповіщення Dorvu про завантаження</translation>
    </message>
</context>
</TS>
