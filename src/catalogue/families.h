/*
 * Describes product families and their documents to the list reader, which fills a family's links
 * together with the family; what the user ticks is kept in the links themselves.
 */
#pragma once

#include "catalogue/list_reader.h"

namespace mirelta {

/// A document of a product family.
struct clsLink {
    static constexpr const char* PATH = "Links/Link";
    static constexpr std::array TEXTS{"Name", "Description", "URL"};

    /// Identifies the link within its family.
    QString _strName;
    QString _strDescription;
    QString _strURL;
    /// Ticked for the e-mail.
    bool _blnSelected = false;

    // Leaves the tick out, so reading does not touch it and a new link starts unticked.
    static auto Fields(auto& l) { return std::tie(l._strName, l._strDescription, l._strURL); }
};

struct clsFamily {
    static constexpr const char* PATH = "Families/Family";
    static constexpr std::array TEXTS{"Value", "Description", "Image"};

    QString _strFamily;
    QString _strDescription;
    QString _strImage;
    std::vector<clsLink> _aryLinks;

    void ResetLinks()
    {
        for (clsLink& link : _aryLinks)
            link._blnSelected = false;
    }

    // The links take no name from `TEXTS`, so its three names still match the three texts.
    static auto Fields(auto& f)
    {
        return std::tie(f._strFamily, f._strDescription, f._strImage, f._aryLinks);
    }
};

struct clsLinks : ListReader<clsLink> {
    auto GetLinks() const { return Read(); }
};

struct clsFamilies : ListReader<clsFamily> {
    auto GetFamilies() const { return Read(); }
};

} // namespace mirelta
