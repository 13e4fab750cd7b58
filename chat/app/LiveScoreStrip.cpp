/*
 * Builds the live-score strip in one of two forms chosen at compile time. With the web engine, the
 * layout stays empty until the first Navigate to a page other than about:blank creates the view.
 * Without it, a centred rich-text label is shown, and its links go to the desktop's browser only
 * when LinkFinder accepts them as web addresses. In both forms Navigate records the address first,
 * so Address returns the last one asked for, even about:blank.
 */
#include "LiveScoreStrip.h"

#include "ChatDesktop.h"
#include "LinkFinder.h"
#include "LogLine.h"

#include <QHBoxLayout>
#include <QLabel>
#ifdef ZEPHYRION_CHAT_WEBENGINE
#include <QWebEngineView>
#endif

namespace zeph {

LiveScoreStrip::LiveScoreStrip(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
#ifndef ZEPHYRION_CHAT_WEBENGINE
    m_label = new QLabel(this);
    m_label->setObjectName("LiveScoreLink");
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::RichText);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_label, &QLabel::linkActivated, this, [](const QString& link) {
        if (LinkFinder::IsWebAddress(link.toStdString())) {
            Desktop().OpenLink(QUrl(link));
        }
    });
    layout->addWidget(m_label);
#endif
}

bool LiveScoreStrip::HasWebView() {
#ifdef ZEPHYRION_CHAT_WEBENGINE
    return true;
#else
    return false;
#endif
}

void LiveScoreStrip::Navigate(const QUrl& url) {
    m_address = url;
#ifdef ZEPHYRION_CHAT_WEBENGINE
    // The web engine starts with the first page the strip shows, not with the window.
    if (m_view == nullptr) {
        // A blank page before any view exists leaves the web engine unstarted.
        if (url == QUrl("about:blank")) {
            return;
        }
        m_view = new QWebEngineView(this);
        m_view->setObjectName("LiveScoreView");
        layout()->addWidget(m_view);
    }
    m_view->setUrl(url);
#else
    if (url == QUrl("about:blank")) {
        m_label->clear();
        return;
    }
    const std::string address = url.toString().toStdString();
    // The address is escaped both in the href and in the visible text, so quotes or markup in it
    // cannot change the label's HTML.
    m_label->setText(QString::fromUtf8("Ζωντανά αποτελέσματα: ") +
                     QString::fromStdString("<a href=\"" + LogLine::Escape(address) + "\">" +
                                            LogLine::Escape(address) + "</a>"));
#endif
}

} // namespace zeph
