#!/usr/bin/env python3
"""Writes the live events' countries configuration (same bytes every run):

  assets/GameEvent/Configs/GESocial_CountriesConfig.json
      {"Countries": [{"Code": "AF", "Name": "Afghanistan", "Flag": "Sprites/Flags/AF"}, ...]}

one entry per country code of the fake players' table (game/events/fakeplayers/GESocial_Adapter.cpp),
in that table's order, with its English short name and the flag gen_art_and_sounds.py draws for
it. "OTH" (other regions) stands last, so a code the table lacks shows its plain grey flag.

Run from anywhere: python3 scripts/gen_countries_config.py [--out ASSETS_FOLDER]
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art_and_sounds import ROOT, country_codes  # noqa: E402

NAMES = {
    "AF": "Afghanistan", "AL": "Albania", "DZ": "Algeria", "AO": "Angola", "AI": "Anguilla",
    "AG": "Antigua and Barbuda", "AR": "Argentina", "AM": "Armenia", "AU": "Australia",
    "AT": "Austria", "AZ": "Azerbaijan", "BS": "Bahamas", "BH": "Bahrain", "BD": "Bangladesh",
    "BB": "Barbados", "BY": "Belarus", "BE": "Belgium", "BZ": "Belize", "BJ": "Benin",
    "BM": "Bermuda", "BT": "Bhutan", "BO": "Bolivia", "BA": "Bosnia and Herzegovina",
    "BW": "Botswana", "BR": "Brazil", "VG": "British Virgin Islands", "BN": "Brunei",
    "BG": "Bulgaria", "BF": "Burkina Faso", "KH": "Cambodia", "CM": "Cameroon", "CA": "Canada",
    "CV": "Cape Verde", "KY": "Cayman Islands", "TD": "Chad", "CL": "Chile", "CN": "China",
    "CO": "Colombia", "CG": "Congo", "CR": "Costa Rica", "HR": "Croatia", "CZ": "Czechia",
    "DK": "Denmark", "DM": "Dominica", "DO": "Dominican Republic", "CD": "DR Congo",
    "EC": "Ecuador", "EG": "Egypt", "SV": "El Salvador", "EE": "Estonia", "SZ": "Eswatini",
    "FJ": "Fiji", "FI": "Finland", "FR": "France", "GA": "Gabon", "GM": "Gambia",
    "GE": "Georgia", "DE": "Germany", "GH": "Ghana", "GR": "Greece", "GD": "Grenada",
    "GU": "Guam", "GT": "Guatemala", "GW": "Guinea-Bissau", "GY": "Guyana", "HT": "Haiti",
    "HN": "Honduras", "HK": "Hong Kong", "HU": "Hungary", "IS": "Iceland", "IN": "India",
    "ID": "Indonesia", "IQ": "Iraq", "IE": "Ireland", "IL": "Israel", "IT": "Italy",
    "JM": "Jamaica", "JP": "Japan", "JO": "Jordan", "KZ": "Kazakhstan", "KE": "Kenya",
    "KR": "Korea", "XK": "Kosovo", "KW": "Kuwait", "KG": "Kyrgyzstan", "LA": "Laos",
    "LV": "Latvia", "LB": "Lebanon", "LR": "Liberia", "LY": "Libya", "LT": "Lithuania",
    "LU": "Luxembourg", "MO": "Macao", "MG": "Madagascar", "MW": "Malawi", "MY": "Malaysia",
    "MV": "Maldives", "ML": "Mali", "MT": "Malta", "MR": "Mauritania", "MU": "Mauritius",
    "MX": "Mexico", "FM": "Micronesia", "MD": "Moldova", "MC": "Monaco", "MN": "Mongolia",
    "ME": "Montenegro", "MS": "Montserrat", "MA": "Morocco", "MZ": "Mozambique",
    "MM": "Myanmar", "NA": "Namibia", "NR": "Nauru", "NP": "Nepal", "NL": "Netherlands",
    "NZ": "New Zealand", "NI": "Nicaragua", "NE": "Niger", "NG": "Nigeria",
    "MK": "North Macedonia", "NO": "Norway", "OM": "Oman", "PK": "Pakistan", "PW": "Palau",
    "PA": "Panama", "PG": "Papua New Guinea", "PY": "Paraguay", "PE": "Peru",
    "PH": "Philippines", "PL": "Poland", "PT": "Portugal", "QA": "Qatar", "RO": "Romania",
    "RU": "Russia", "RW": "Rwanda", "ST": "Sao Tome and Principe", "SA": "Saudi Arabia",
    "SN": "Senegal", "RS": "Serbia", "SC": "Seychelles", "SL": "Sierra Leone",
    "SG": "Singapore", "SK": "Slovakia", "SI": "Slovenia", "SB": "Solomon Islands",
    "ZA": "South Africa", "ES": "Spain", "LK": "Sri Lanka", "KN": "St. Kitts and Nevis",
    "LC": "St. Lucia", "VC": "St. Vincent and the Grenadines", "SR": "Suriname",
    "SE": "Sweden", "CH": "Switzerland", "TW": "Taiwan", "TJ": "Tajikistan", "TZ": "Tanzania",
    "TH": "Thailand", "TL": "Timor Leste", "TO": "Tonga", "TT": "Trinidad and Tobago",
    "TN": "Tunisia", "TR": "Turkey", "TM": "Turkmenistan", "TC": "Turks and Caicos Islands",
    "TV": "Tuvalu", "UG": "Uganda", "UA": "Ukraine", "AE": "United Arab Emirates",
    "GB": "United Kingdom", "US": "United States", "UY": "Uruguay", "UZ": "Uzbekistan",
    "VU": "Vanuatu", "VE": "Venezuela", "VN": "Vietnam", "YE": "Yemen", "ZM": "Zambia",
    "ZW": "Zimbabwe", "OTH": "Other regions",
}


def config():
    codes = country_codes()
    missing = [c for c in codes if c not in NAMES]
    if missing:
        raise SystemExit("no name for " + ", ".join(missing))
    return {"Countries": [{"Code": c, "Name": NAMES[c], "Flag": "Sprites/Flags/" + c} for c in codes]}


def main():
    parser = argparse.ArgumentParser(description="Writes the live events' countries configuration.")
    parser.add_argument("--out", default=ROOT, help="the assets folder to write into")
    root = parser.parse_args().out
    path = os.path.join(root, "GameEvent", "Configs", "GESocial_CountriesConfig.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(config(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
