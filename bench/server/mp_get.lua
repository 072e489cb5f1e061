-- Daily ladder reads by a spread of players (the reply holds up to 100 rows).
local counter = 0
request = function()
  counter = counter + 1
  local body = "username=Player" .. (counter % 300 + 1) .. "&ladder=d"
  return wrk.format("POST", "/varnok/mp_get.php", {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
end
