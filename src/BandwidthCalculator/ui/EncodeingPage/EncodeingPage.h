#pragma once

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "data/DeviceRecords.h"

namespace Ui {
class EncodeingPage;
}

// One proposal of the net-parameter search: a title line over three large
// values (resolution, frame rate, bit rate) with their captions. One value is
// emphasised, the others are greyed; all font sizes follow the page's height.
class EncodeingPage : public aptui::Widget
{
    Q_OBJECT
public:
    // The emphasis is a ValuePreferSection.
    explicit EncodeingPage(QWidget* parent = nullptr, int prefer = ResolutionSection);
    ~EncodeingPage() override;

    // The note under the title that no setting fits the link; the values then
    // read 0 and are no proposal.
    void showNoFitNote(bool shown);

public slots:
    void setTitle(const QString& title);
    void setResolution(const QString& resolution);
    void setFrameRate(const QString& frameRate);
    void setBitRate(const QString& bitRate);
    void setAllInformation(const QString& resolution, const QString& frameRate, const QString& bitRate);
    void setPrefer(ValuePreferSection perfer);
    QString title() const;
    QString resolution() const;
    QString frameRate() const;
    QString bitRate() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ValueSizes
    {
        int large = 0;
        int small = 0;
    };

    ValueSizes valueSizes(ValuePreferSection section, double emphasisFactor) const;
    // The value comes escaped for rich text; the caption is escaped here.
    static QString renderValue(QString valueTemplate, const QString& htmlValue, ValueSizes sizes, const QString& caption);

    Ui::EncodeingPage* ui;

    QString m_titleTemplate;
    QString m_resolutionWithUnitTemplate;
    QString m_resolutionTemplate;
    QString m_frameRateTemplate;
    QString m_bitRateTemplate;

    QString m_title;
    QString m_resolution;
    QString m_frameRate;
    QString m_bitRate;

    int m_titleLargeSize = 0;
    int m_titleSmallSize = 0;
    int m_valueLargeSize = 0;
    int m_valueSmallSize = 0;

    int m_prefer;
};
