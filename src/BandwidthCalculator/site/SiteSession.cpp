/*
 * Makes the parts of an open site in the order the class declares them, because the choices and
 * the calculator take the tables, and the history and the document take pointers to members made
 * before them. Afterwards it hands out references and passes changes on.
 */
#include "site/SiteSession.h"

SiteSession::SiteSession(bool english, QObject* parent)
    : QObject(parent)
    , m_tables(std::make_shared<const DeviceConfigTables>())
    , m_choices(m_tables, english)
    , m_calculator(m_tables)
    , m_history(&m_site)
    , m_document(&m_site, &m_history)
{
    Site start;
    start.encoding = m_choices.startSettings();
    start.storage = SiteDocument::storageDefaults();
    m_document.setNewSite(start);
    m_document.newSite();
    // The lambda reads the site's encoding settings at each call, so wanted settings are resolved
    // against those in force at that moment.
    m_document.setEncodingSettingsResolver(
        [this](const EncodingSettings& wanted) { return m_choices.resolve(wanted, m_site.encodingSettings()); });
}

std::shared_ptr<const DeviceConfigTables> SiteSession::tables() const
{
    return m_tables;
}

const EncodingChoices& SiteSession::encodingChoices() const
{
    return m_choices;
}

SiteModel& SiteSession::site()
{
    return m_site;
}

const SiteModel& SiteSession::site() const
{
    return m_site;
}

SiteHistory& SiteSession::history()
{
    return m_history;
}

SiteDocument& SiteSession::document()
{
    return m_document;
}

const SiteDocument& SiteSession::document() const
{
    return m_document;
}

BitrateCalculator& SiteSession::calculator()
{
    return m_calculator;
}

void SiteSession::setEncodingSettings(const EncodingSettings& settings)
{
    m_site.setEncodingSettings(settings);
}

void SiteSession::switchVideoStandard(VideoStandard standard)
{
    m_history.switchVideoStandard(standard, m_calculator);
}
