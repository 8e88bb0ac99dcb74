/*
 * Plays a scripted conversation in place of a camera. parse() turns the text into steps: bytes
 * expected from the host, bytes the camera sends, a lost connection, a refused opening. Written
 * bytes are compared with the current write step, and once it is complete advance() moves the
 * camera's next bytes into the input buffer, from which read() takes them. One mutex guards the
 * script's state, and advance() expects its caller to hold it. The transport passes the device
 * interface's calls on to the script, which it shares with the test and which lives on across
 * connections.
 */
#include "replaytransport.h"

#include <QFile>

namespace {
// No camera sends more at once than a scan of several large images.
constexpr qint64 MaxScriptBytes = 64 * 1024 * 1024;

// Tokens: two hex digits, a repeated byte "XX*N", or "quoted Latin-1 text".
bool parseBytes(const QByteArray& text, QByteArray& out)
{
    int i = 0;
    while (i < text.size()) {
        const char c = text.at(i);
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '"') {
            // The next quote ends the text; there is no escape, so a quote itself has to be given
            // as 22.
            const int end = text.indexOf('"', i + 1);
            if (end < 0)
                return false;
            out += text.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            int end = i;
            while (end < text.size() && text.at(end) != ' ' && text.at(end) != '\t')
                ++end;
            const QByteArray token = text.mid(i, end - i);
            // "ff*3" splits into the value ff and the count 3 and adds three bytes; "ff" alone
            // adds one. "f" and "ff*2*2" are rejected.
            const QList<QByteArray> parts = token.split('*');
            bool ok = parts.size() <= 2 && parts.at(0).size() == 2;
            const int value = ok ? parts.at(0).toInt(&ok, 16) : 0;
            int count = 1;
            if (ok && parts.size() == 2)
                count = parts.at(1).toInt(&ok);
            // Checked before the bytes are allocated, and in 64 bits, so that a huge count can't
            // overflow the sum.
            if (!ok || count < 0 || out.size() + qint64(count) > MaxScriptBytes)
                return false;
            out += QByteArray(count, char(value));
            i = end;
        }
    }
    return true;
}
} // namespace

bool ReplayScript::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Can't open %1: %2").arg(path, file.errorString());
        return false;
    }
    return parse(file.readAll(), error);
}

bool ReplayScript::parse(const QByteArray& text, QString* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_steps.clear();
    m_devices.clear();
    m_chipId.clear();
    const QList<QByteArray> lines = text.split('\n');
    qint64 total = 0;
    for (int n = 0; n < lines.size(); ++n) {
        // Trimming also removes the carriage return of Windows line ends.
        const QByteArray line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        bool ok = true;
        if (line.startsWith("device ")) {
            // "device A1 Main camera" gives the id "A1" and the name "Main camera"; without a name
            // the id serves as both.
            const QByteArray rest = line.mid(7).trimmed();
            const int blank = rest.indexOf(' ');
            const QString id = QString::fromLatin1(blank < 0 ? rest : rest.left(blank));
            const QString name
                = blank < 0 ? id : QString::fromLatin1(rest.mid(blank + 1).trimmed());
            m_devices.append({name, id, id, QStringLiteral("Replay device %1").arg(id)});
        } else if (line.startsWith("chip ")) {
            m_chipId = QString::fromLatin1(line.mid(5).trimmed());
        } else if (line.startsWith('>') || line.startsWith('<')) {
            Step step {line.startsWith('>') ? Step::Write : Step::Read, QByteArray(), n + 1};
            // A write of nothing could never be matched by the host's bytes.
            ok = parseBytes(line.mid(1), step.bytes)
                && (step.kind == Step::Read || !step.bytes.isEmpty());
            // parseBytes() limits a single line only; this sum limits the whole script.
            total += step.bytes.size();
            ok = ok && total <= MaxScriptBytes;
            m_steps.append(step);
        } else if (line == "! lost") {
            m_steps.append({Step::Lost, QByteArray(), n + 1});
        } else if (line == "! refuse") {
            m_steps.append({Step::Refuse, QByteArray(), n + 1});
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("Line %1: can't read \"%2\"")
                             .arg(n + 1)
                             .arg(QString::fromLatin1(line));
            return false;
        }
    }
    // A script without a "device" line still offers one device to list.
    if (m_devices.isEmpty()) {
        const QString id = QStringLiteral("Replay");
        m_devices.append({id, id, id, QStringLiteral("Replay device")});
    }
    m_step = 0;
    m_writePos = 0;
    m_input.clear();
    m_inputPos = 0;
    m_lost = false;
    // Lets "<" lines at the start of the script be read before the host has written anything.
    advance();
    return true;
}

void ReplayScript::advance()
{
    // Successive "<" lines join into one run of input. The loop stops at a write, a loss, a
    // refusal or the end. With "> 01", "< 02", "< 03", "! lost", writing 01 makes 02 03 readable
    // and marks the connection lost at once; the step for the loss stays current until open()
    // passes it.
    while (m_step < m_steps.size() && m_steps.at(m_step).kind == Step::Read) {
        m_input += m_steps.at(m_step).bytes;
        ++m_step;
    }
    if (m_step < m_steps.size() && m_steps.at(m_step).kind == Step::Lost)
        m_lost = true;
}

QVector<ZelHardwareItem> ReplayScript::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

QString ReplayScript::chipId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_chipId;
}

QByteArray ReplayScript::written() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

QStringList ReplayScript::mismatches() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mismatches;
}

bool ReplayScript::finished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Camera bytes count as played once they are in the input, even if nobody has read them yet. A
    // partly written step is not finished.
    return m_step >= m_steps.size();
}

int ReplayScript::opens() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

// The error pointer must be valid: unlike in load() and parse(), it is written without a check.
bool ReplayScript::open(QString* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_opens;
    if (m_lost) {
        // A new connection: what the old one left unread is gone.
        m_lost = false;
        // Passes the "! lost" step on which advance() stopped.
        ++m_step;
        m_input.clear();
        m_inputPos = 0;
        advance();
    }
    // Each "! refuse" uses up one attempt, so two in a row refuse two openings. Directly after a
    // loss, the same call that passes the loss is refused.
    if (m_step < m_steps.size() && m_steps.at(m_step).kind == Step::Refuse) {
        ++m_step;
        advance();
        *error = QStringLiteral("refused by the script");
        return false;
    }
    return true;
}

void ReplayScript::write(const QByteArray& data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_written += data;
    // Bytes are matched one by one, so a command may arrive in several writes, and one write may
    // run on into the next step.
    for (const char byte : data) {
        if (m_lost || m_step >= m_steps.size() || m_steps.at(m_step).kind != Step::Write) {
            // An unexpected byte is reported but doesn't move the script. The line named is that
            // of the last step passed, or 0 when there is none.
            m_mismatches.append(
                QStringLiteral("unexpected write %1 after line %2")
                    .arg(uchar(byte), 2, 16, QLatin1Char('0'))
                    .arg(m_step > 0 && m_step <= m_steps.size() ? m_steps.at(m_step - 1).line : 0));
            continue;
        }
        const Step& step = m_steps.at(m_step);
        // A wrong byte still takes the place of the expected one, so the conversation goes on and
        // one wrong byte gives one mismatch.
        if (step.bytes.at(m_writePos) != byte) {
            m_mismatches.append(QStringLiteral("line %1 byte %2: expected %3, written %4")
                                    .arg(step.line)
                                    .arg(m_writePos)
                                    .arg(uchar(step.bytes.at(m_writePos)), 2, 16, QLatin1Char('0'))
                                    .arg(uchar(byte), 2, 16, QLatin1Char('0')));
        }
        if (++m_writePos >= step.bytes.size()) {
            m_writePos = 0;
            ++m_step;
            advance();
        }
    }
}

QByteArray ReplayScript::read(qint64 maxSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The camera's models read a byte at a time: taking bytes off the front of a long answer
    // one by one would move the rest each time, so the front is dropped only once it is half.
    const int count = int(qBound<qint64>(0, maxSize, m_input.size() - m_inputPos));
    const QByteArray out = m_input.mid(m_inputPos, count);
    m_inputPos += count;
    if (m_inputPos >= m_input.size()) {
        m_input.clear();
        m_inputPos = 0;
    } else if (m_inputPos > m_input.size() / 2) {
        // With ten bytes read singly, the first five reads only move the position; the sixth makes
        // it 6 > 5, and the remaining four bytes move to the front.
        m_input.remove(0, m_inputPos);
        m_inputPos = 0;
    }
    return out;
}

qint64 ReplayScript::available() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_input.size() - m_inputPos;
}

bool ReplayScript::lost() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lost;
}

ReplayTransport::ReplayTransport(std::shared_ptr<ReplayScript> script, const QString& name,
    bool autoConnect, bool providesChipId, QObject* parent)
    : ZelHardware(parent)
    , m_script(std::move(script))
    , m_name(name)
    , m_autoConnect(autoConnect)
    , m_providesChipId(providesChipId)
{
}

bool ReplayTransport::listDevices()
{
    ZelHardware::listDevices();
    const QVector<ZelHardwareItem> devices = m_script->devices();
    for (const ZelHardwareItem& item : devices)
        appendItem(item);
    return true;
}

bool ReplayTransport::checkConnection()
{
    return !m_script->lost();
}

qint64 ReplayTransport::bytesAvailable() const
{
    // QIODevice may hold bytes in its own read buffer that have already left the script, so both
    // counts are needed.
    return m_script->available() + QIODevice::bytesAvailable();
}

qint64 ReplayTransport::readData(char* data, qint64 maxSize)
{
    const QByteArray bytes = m_script->read(maxSize);
    // read() gives at most maxSize bytes, so they fit. A result of 0 means that nothing is there
    // now; it isn't reported as an error.
    std::copy(bytes.cbegin(), bytes.cend(), data);
    return bytes.size();
}

qint64 ReplayTransport::writeData(const char* data, qint64 len)
{
    // Like the real transports: a command goes into an empty input channel.
    ZelHardware::writeData(data, len);
    // The script can put its reply into the input during this call, so the channel has to be
    // emptied before it, not after.
    m_script->write(QByteArray(data, int(len)));
    // The full length is reported even for bytes the script didn't expect; a test sees those only
    // through mismatches().
    return len;
}

bool ReplayTransport::internalOpenDevice()
{
    QString error;
    if (m_script->open(&error)) {
        // The chip id is set only once the script has accepted the opening; a refusal leaves its
        // text as the last error instead.
        setChipID(m_script->chipId());
        return true;
    }
    setLastError(error);
    return false;
}
