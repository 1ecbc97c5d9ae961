#pragma once

// Sets or clears an environment variable for a scope and puts back what was there, set or not.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quenra::test {

class EnvironmentOverride
{
public:
    // Sets the variable to value.
    EnvironmentOverride(const char *name, const QString &value) : EnvironmentOverride(name)
    {
        qputenv(name, QFile::encodeName(value));
    }
    // Clears the variable.
    explicit EnvironmentOverride(const char *name)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qunsetenv(name);
    }
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace quenra::test
