export {
  parseAddress,
  parseBlock,
  loadIpReaders,
  ipCore,
  type AddressReading,
  type BlockReading,
  type IpVersion,
} from './ipCore';
