/*
 * Defines the paged view that presents a product category, and the page that holds four such
 * pagers. InfoPager does the work, and the structs derived from it only supply a text box size and
 * a list of models. mveMoreInfo builds its pagers at the same place, so just one should be visible
 * at a time. A pager needs UsePicturesOf before its model pages can have pictures.
 */
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/codes.h"
#include "platform/ui/drawings.h"
#include "platform/ui/scroll_area.h"
#include "theme/dialog_views.h"
#include "theme/picture_request.h"

namespace mirelta {

/// A category's text on the first page, then one page for each model. Its frames are its pages.
class InfoPager : public View {
public:
    static constexpr QSizeF SIZE{630, 514};

    TextPane& lblInfoText;
    RoundButton& _btnPrevious;
    RoundButton& _btnNext;

    /// The models' pictures come from `category`; `container` is told of those that fail.
    void UsePicturesOf(const Catalogue& category, View& container);
    // The request's callback writes to _picture, so the request is dropped before the view is
    // destroyed.
    void Destroy() override;

protected:
    // The product code is looked up in the category with FindModel; when that gives null, the page
    // has a caption but no picture.
    struct ModelPage {
        int product;
        const char* caption;
    };

    InfoPager(QSizeF textBox, std::vector<ModelPage> pages);

    void EnterFrame() override;
    void Paint(QPainter& painter) override;

private:
    std::vector<ModelPage> _pages;
    PictureView& _picture;
    TextField& _caption;
    // Not owned, so the catalogue must outlive the pager's use of it.
    const Catalogue* _category = nullptr;
    std::optional<PictureRequest> _request;
};

// The list order is the page order: frame 2 shows Pellum 25 and frame 4 shows Pellum 05.
struct mveSSinfo_111 : InfoPager {
    mveSSinfo_111()
        : InfoPager({610, 450}, {{Products::PRODUCT_PELLUM_25, "Pellum 25"},
                                 {Products::PRODUCT_PELLUM_15, "Pellum 15"},
                                 {Products::PRODUCT_PELLUM_05, "Pellum 05"}})
    {
    }
};

struct mveVTDriveinfo_115 : InfoPager {
    mveVTDriveinfo_115()
        : InfoPager({610, 450}, {{Products::PRODUCT_KENDRO_50, "Kendro 50"},
                                 {Products::PRODUCT_KENDRO_20, "Kendro 20"}})
    {
    }
};

struct mveCTDriveinfo_114 : InfoPager {
    mveCTDriveinfo_114()
        : InfoPager({610, 460}, {{Products::PRODUCT_KENDRO_40, "Kendro 40"},
                                 {Products::PRODUCT_KENDRO_60, "Kendro 60"},
                                 {Products::PRODUCT_KENDRO_30, "Kendro 30"},
                                 {Products::PRODUCT_KENDRO_10, "Kendro 10"}})
    {
    }
};

struct mvePDriveinfo_116 : InfoPager {
    mvePDriveinfo_116() : InfoPager({630, 450}, {{Products::PRODUCT_KENDRO_70, "Kendro 70"}}) {}
};

/// The category information page. Its pagers are hidden until one is chosen.
struct mveMoreInfo : PageView {
    mveMoreInfo() : PageView(InfoPager::SIZE) {}
    InfoPager& _mveSSinfo = Part<mveSSinfo_111>("_mveSSinfo", CONTENT);
    InfoPager& _mveVTDriveinfo = Part<mveVTDriveinfo_115>("_mveVTDriveinfo", CONTENT);
    InfoPager& _mveCTDriveinfo = Part<mveCTDriveinfo_114>("_mveCTDriveinfo", CONTENT);
    InfoPager& _mvePDriveinfo = Part<mvePDriveinfo_116>("_mvePDriveinfo", CONTENT);
};

} // namespace mirelta
