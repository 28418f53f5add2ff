#pragma once

#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/EncodingChoices.h"
#include "data/SiteModel.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"

#include <QObject>

#include <memory>

// The open site outside the widgets: the site model, its history of changes,
// the document (its file, the copy of unsaved work), and the data tables,
// read once and shared read-only by everything that asks them. The window
// creates one session and hands each page a reference; the command line
// builds one without a window.
class SiteSession : public QObject
{
    Q_OBJECT
public:
    // english: which of the two names of the same encoding table is offered.
    explicit SiteSession(bool english, QObject* parent = nullptr);

    std::shared_ptr<const DeviceConfigTables> tables() const;
    const EncodingChoices& encodingChoices() const;
    SiteModel& site();
    const SiteModel& site() const;
    SiteHistory& history();
    SiteDocument& document();
    const SiteDocument& document() const;
    // A calculator over the shared tables, for the re-rating of a switch and
    // the proposals.
    BitrateCalculator& calculator();

    // The encoding section's settings belong to the site but are no step of
    // its history: they change as the user chooses, and undo leaves them.
    void setEncodingSettings(const EncodingSettings& settings);
    void switchVideoStandard(VideoStandard standard);

private:
    std::shared_ptr<const DeviceConfigTables> m_tables;
    EncodingChoices m_choices;
    BitrateCalculator m_calculator;
    SiteModel m_site;
    SiteHistory m_history;
    SiteDocument m_document;
};
