-- Cloud-save pushes of about 6 KB of payload texts from 1000 devices.
local counter = 0
local function repeat_token(token, n)
  local parts = {}
  for i = 1, n do parts[i] = token .. i .. "%2F" end
  return table.concat(parts)
end
local progress = "_SKINS%2F" .. repeat_token("Skin+", 30) .. "_CLOTHES%2F" .. repeat_token("Gloves+", 30) ..
  "_SHORTS%2F_HAIRS%2F_TATTOOS%2F" .. repeat_token("Key", 80)
local fighters = repeat_token("_FIGHTER%2FMika%2F0%2C25%2F", 60)
local others = repeat_token("Mika.txt%3Ftag%3DJab%2F", 60)
request = function()
  counter = counter + 1
  local body = "DeviceID=bench-device-" .. (counter % 1000) .. "&GameProgress=" .. progress ..
    "&Fighters=" .. fighters .. "&Others=" .. others
  return wrk.format("POST", "/varnok/upload.php", {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
end
