#pragma once

#include <vector>

#include <QColor>
#include <QPixmap>
#include <QWidget>

// Download progress as a row of done / not-done slices with a centred percentage. Content calls
// turn pieces or segments into a one-column-per-slice picture at once; painting only scales it.
class EkSliceProgressBar : public QWidget
{
    Q_OBJECT

public:
    // Without fixedSize only the height is fixed and width is not used.
    EkSliceProgressBar(int width, int height, int textPointSize, int precision, bool fixedSize,
                       bool percentText, bool boldText, QWidget *parent = nullptr);
    ~EkSliceProgressBar() override;

    // Takes effect from the next content call (done colour) or repaint (full colour).
    void setColors(const QColor &done, const QColor &full);
    void setFull();
    // A piece bitfield: bit i is piece i, most significant bit first in byte i / 8 (the byte
    // layout of libtorrent::bitfield, so its data() and size() can be passed as they are).
    void setPieces(const char *bits, int pieceCount);
    // One value per slice; a value of at least 1 is done.
    void setSegments(const std::vector<int> &values);

    // The text written over the slices, empty while there is no content.
    QString text() const;
    bool isFull() const { return m_full; }
    int doneSlices() const { return m_doneSlices; }
    int sliceCount() const { return m_sliceCount; }

    // true: the percentage; false: "+". Table rows switch it on from their second refresh.
    bool percentText;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename IsDone> void buildPicture(int count, IsDone isDone);

    int m_textPointSize;
    int m_precision;
    bool m_fixedSize;
    bool m_full = false;
    bool m_boldText;
    QColor m_doneColor{0, 147, 0};
    QColor m_fullColor{0, 147, 0};
    QPixmap m_slicePicture;
    int m_doneSlices = 0;
    int m_sliceCount = 0;
};
