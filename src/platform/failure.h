#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

using Handler = std::function<void()>;

/// Why a handler could not do its work, in words for the user.
class Failure : public std::exception {
public:
    explicit Failure(QString message, QObject* culprit = nullptr);

    const QString& message() const { return message_; }
    /// The control that takes the focus once the message is closed, if any.
    QObject* culprit() const { return culprit_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
    QPointer<QObject> culprit_;
};

/// Something typed or stored cannot be used.
class BadInput : public Failure {
public:
    using Failure::Failure;
};

/// A file could not be read or written. The message names it.
class StorageError : public Failure {
public:
    StorageError(const QString& path, const QString& reason);
};

/// Runs `handler` and returns what stopped it. This is the only place that catches a Failure.
std::optional<Failure> attempt(const Handler& handler);

/// Runs steps that do not depend on each other, and tells of all their failures in one message.
class Failures {
public:
    /// Returns whether `step` ran to its end.
    bool attempt(const Handler& step);
    /// Throws if any step has failed.
    void raise() const;

private:
    QStringList messages_;
    QPointer<QObject> firstCulprit_;
};
