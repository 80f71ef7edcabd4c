#include "tests/support/dorvutest.h"
#include "tests/support/showntexts.h"
#include "tests/support/testutil.h"
#include "tests/support/textfit.h"

#include "tools/verifier/dialog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QUrl>

using Jovit::Dialog;

namespace {

QString sandboxFile(const QString &name, const QByteArray &content)
{
    const QString path = TestSandbox::instance()->root() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

} // namespace

// The window: what each tab shows for missing input, for each job's outcome, and for drops.
class TestVerifierDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsIdle();
    void missingInput_data();
    void missingInput();
    void verifyOutcomes_data();
    void verifyOutcomes();
    void computeOutcomes();
    void drops_data();
    void drops();
    void closingWhileRunning();
    void textsFit_data();
    void textsFit();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    template <typename T>
    T *child(const char *name) const { return m_dialog->findChild<T *>(QLatin1String(name)); }
    bool waitIdle(const char *button) const;
    static QColor textColour(const QLabel *label) { return label->palette().color(QPalette::Active, QPalette::WindowText); }

    Dialog *m_dialog = nullptr;
};

void TestVerifierDialog::init()
{
    m_dialog = new Dialog;
    m_dialog->show();
}

void TestVerifierDialog::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
}

bool TestVerifierDialog::waitIdle(const char *button) const
{
    QPushButton *b = child<QPushButton>(button);
    return TestUtil::waitFor([b] { return b->isEnabled(); }, 30000);
}

void TestVerifierDialog::startsIdle()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("File Integrity Verifier - Dorvu"));
    QCOMPARE(m_dialog->programInfo().shortName, QStringLiteral("jovit"));
    QCOMPARE(m_dialog->programInfo().versionNumber, 130);
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 0);
    QVERIFY(child<QRadioButton>("fv_md5_radioButton")->isChecked());
    QVERIFY(child<QRadioButton>("hg_md5_radioButton")->isChecked());
    for (const char *name : {"fv_info_label", "fv_infoicon_label", "hg_info_label", "hg_infoicon_label"})
        QVERIFY2(!child<QLabel>(name)->isVisible(), name);
    QVERIFY(!child<QProgressBar>("fv_progressBar")->isVisible());
    QVERIFY(!(m_dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_dialog->acceptDrops());
}

void TestVerifierDialog::missingInput_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::newRow("verify without hash") << "fv_verify_pushButton" << " \n " << "/x" << "fv_info_label" << "Please provide file hash.";
    QTest::newRow("verify without file") << "fv_verify_pushButton" << "abc" << "  " << "fv_info_label" << "Please select a file to verify.";
    QTest::newRow("compute without file") << "hg_generate_pushButton" << "" << " " << "hg_info_label" << "Please select a file for computing hash.";
}

void TestVerifierDialog::missingInput()
{
    QFETCH(QString, button);
    QFETCH(QString, hash);
    QFETCH(QString, path);
    QFETCH(QString, label);
    QFETCH(QString, message);
    child<QPlainTextEdit>("fv_filehash_plainTextEdit")->setPlainText(hash);
    m_dialog->setFilePath(path);
    auto *b = m_dialog->findChild<QPushButton *>(button);
    b->click();
    auto *l = m_dialog->findChild<QLabel *>(label);
    QVERIFY(!l->isHidden());
    QCOMPARE(l->text(), message);
    QCOMPARE(textColour(l), QColor(Qt::red));
    // Nothing started.
    QVERIFY(b->isEnabled());
    QVERIFY(child<QProgressBar>("fv_progressBar")->isHidden());
    QVERIFY(child<QProgressBar>("hg_progressBar")->isHidden());
}

void TestVerifierDialog::verifyOutcomes_data()
{
    const QByteArray content("some content to check");
    const QString file = sandboxFile(QStringLiteral("check me"), content);
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("icon");
    QTest::newRow("passed, padded and upper case") << file << "  " + md5.toUpper() + "\n" << "File verification passed." << "ok";
    QTest::newRow("failed") << file << "0123" << "File verification failed." << "cross";
    QTest::newRow("line break inside") << file << md5.left(10) + "\n" + md5.mid(10) << "File verification failed." << "cross";
    QTest::newRow("missing file") << file + "-gone" << md5 << "Fails to open the selected file." << "cross";
    QTest::newRow("folder") << TestSandbox::instance()->root() << md5 << "Fails to open the selected file." << "cross";
}

void TestVerifierDialog::verifyOutcomes()
{
    QFETCH(QString, path);
    QFETCH(QString, hash);
    QFETCH(QString, message);
    QFETCH(QString, icon);
    m_dialog->setFilePath(path);
    child<QPlainTextEdit>("fv_filehash_plainTextEdit")->setPlainText(hash);
    child<QPushButton>("fv_verify_pushButton")->click();
    QVERIFY(!child<QPushButton>("fv_verify_pushButton")->isEnabled());
    QVERIFY(child<QProgressBar>("fv_progressBar")->isVisible());
    QVERIFY(waitIdle("fv_verify_pushButton"));
    auto *label = child<QLabel>("fv_info_label");
    QCOMPARE(label->text(), message);
    QCOMPARE(textColour(label), icon == QLatin1String("ok") ? QColor(0, 85, 0) : QColor(Qt::red));
    QVERIFY(child<QLabel>("fv_infoicon_label")->isVisible());
    QVERIFY(!child<QProgressBar>("fv_progressBar")->isVisible());
    // The expected hash stays as typed.
    QCOMPARE(child<QPlainTextEdit>("fv_filehash_plainTextEdit")->toPlainText(), hash);
}

void TestVerifierDialog::computeOutcomes()
{
    const QByteArray content("abc");
    const QString file = sandboxFile(QStringLiteral("compute me"), content);
    auto *box = child<QPlainTextEdit>("hg_filehash_plainTextEdit");
    auto *label = child<QLabel>("hg_info_label");
    child<QTabWidget>("tabWidget")->setCurrentIndex(1);

    const struct { const char *radio; QCryptographicHash::Algorithm algorithm; } rows[] = {
        {"hg_md4_radioButton", QCryptographicHash::Md4},
        {"hg_md5_radioButton", QCryptographicHash::Md5},
        {"hg_sha1_radioButton", QCryptographicHash::Sha1},
    };
    m_dialog->setFilePath(file);
    for (const auto &row : rows) {
        child<QRadioButton>(row.radio)->setChecked(true);
        child<QPushButton>("hg_generate_pushButton")->click();
        QVERIFY(waitIdle("hg_generate_pushButton"));
        QCOMPARE(box->toPlainText(), QString::fromLatin1(QCryptographicHash::hash(content, row.algorithm).toHex().toUpper()));
        QCOMPARE(label->text(), QStringLiteral("File hash has been computed."));
        QCOMPARE(textColour(label), QColor(0, 85, 0));
    }
    // A failed computation keeps the previous hash.
    const QString previous = box->toPlainText();
    m_dialog->setFilePath(file + "-gone");
    child<QPushButton>("hg_generate_pushButton")->click();
    QVERIFY(waitIdle("hg_generate_pushButton"));
    QCOMPARE(label->text(), QStringLiteral("Fails to open the selected file."));
    QCOMPARE(box->toPlainText(), previous);
}

void TestVerifierDialog::drops_data()
{
    const QString a = sandboxFile(QStringLiteral("a #1.bin"), "a");
    const QString b = sandboxFile(QStringLiteral("b?.bin"), "b");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field"); // expected file field of that tab
    QTest::addColumn<bool>("hashCleared");
    QTest::newRow("verify tab") << 0 << QList<QUrl>{QUrl::fromLocalFile(a)} << "" << a << false;
    QTest::newRow("compute tab") << 1 << QList<QUrl>{QUrl::fromLocalFile(a)} << "" << a << true;
    QTest::newRow("several: last stays") << 1 << QList<QUrl>{QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)} << "" << b << true;
    QTest::newRow("plain text") << 1 << QList<QUrl>{} << "/some/path" << "kept" << false;
    QTest::newRow("web address") << 0 << QList<QUrl>{QUrl("https://example.org/f.iso")} << "" << "kept" << false;
}

void TestVerifierDialog::drops()
{
    QFETCH(int, tab);
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(bool, hashCleared);
    m_dialog->setFilePath(QStringLiteral("kept"));
    child<QPlainTextEdit>("hg_filehash_plainTextEdit")->setPlainText(QStringLiteral("OLD"));
    child<QPlainTextEdit>("fv_filehash_plainTextEdit")->setPlainText(QStringLiteral("expected"));
    child<QTabWidget>("tabWidget")->setCurrentIndex(tab);

    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QSignalSpy changed(m_dialog, SIGNAL(changed(const QMimeData *)));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_dialog, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(changed.size(), 1);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_dialog, &drop);
    QVERIFY(drop.isAccepted());

    const char *own = tab == 0 ? "fv_filepath_lineEdit" : "hg_filepath_lineEdit";
    const char *other = tab == 0 ? "hg_filepath_lineEdit" : "fv_filepath_lineEdit";
    QCOMPARE(child<QLineEdit>(own)->text(), field);
    QCOMPARE(child<QLineEdit>(other)->text(), QStringLiteral("kept"));
    QCOMPARE(child<QPlainTextEdit>("hg_filehash_plainTextEdit")->toPlainText().isEmpty(), hashCleared);
    QCOMPARE(child<QPlainTextEdit>("fv_filehash_plainTextEdit")->toPlainText(), QStringLiteral("expected"));
    // A drop starts nothing.
    QVERIFY(child<QPushButton>("fv_verify_pushButton")->isEnabled());
    QVERIFY(child<QPushButton>("hg_generate_pushButton")->isEnabled());
}

void TestVerifierDialog::closingWhileRunning()
{
    const QString path = TestSandbox::instance()->root() + QStringLiteral("/big sparse");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(4096) * 1024 * 1024));
    }
    m_dialog->setFilePath(path);
    child<QPlainTextEdit>("fv_filehash_plainTextEdit")->setPlainText(QStringLiteral("00"));
    child<QPushButton>("fv_verify_pushButton")->click();
    child<QPushButton>("hg_generate_pushButton")->click();
    auto *bar = child<QProgressBar>("hg_progressBar");
    QVERIFY(TestUtil::waitFor([bar] { return bar->value() > 0; }, 10000));
    QVERIFY(!child<QPushButton>("hg_generate_pushButton")->isEnabled());
    // Both workers still run: the window goes, and with it the workers, stopped and waited for.
    m_dialog->close();
    delete m_dialog;
    m_dialog = nullptr;
    QCoreApplication::processEvents();
}

void TestVerifierDialog::textsFit_data()
{
    TestUtil::addLanguageRows(QStringLiteral(":/langs"));
}

void TestVerifierDialog::textsFit()
{
    QFETCH(QString, language);
    const TestUtil::ScopedLanguage scoped(QStringLiteral(":/langs"), language);
    QVERIFY(scoped.loaded());
    Dialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList cut = TestUtil::cutTextsOnEveryTab(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestVerifierDialog::textsInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// Every text that the program's translation words differently shows so in each language of the family.
void TestVerifierDialog::textsInEveryLanguage()
{
    QFETCH(QString, language);
    int judged = 0;
    const QStringList left = TestUtil::textsLeftUntranslated(
        [] { return std::make_unique<Dialog>(); }, QStringLiteral(":/langs"), QStringLiteral("jovit"), language, &judged);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    QVERIFY2(judged >= 10, qPrintable(QString::number(judged)));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

DORVU_TEST_WIDGETS_MAIN(TestVerifierDialog)
#include "tst_verifierdialog.moc"
