#pragma once
// Marker base of every record that a data-table parser builds.

class IParsedObject {
public:
    virtual ~IParsedObject() = default;

protected:
    IParsedObject() = default;
    IParsedObject(const IParsedObject&) = default;
    IParsedObject& operator=(const IParsedObject&) = default;
};
